/*
 * Sends each message to every live Capture and then, if enabled, to the console. Captures add
 * themselves to a shared list when constructed and leave it when destroyed. The logger, the switch
 * and the list are function-local statics, created on first use, so logging does not depend on the
 * order in which globals are initialised.
 */
#include "platform/services/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <memory>

namespace platform::log {

namespace {

// The console logger writes to stderr: stdout belongs to the tools' reports and --events.
spdlog::logger& consoleLogger() {
  static const std::shared_ptr<spdlog::logger> logger = [] {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto l = std::make_shared<spdlog::logger>("velmora", std::move(sink));
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::info);
    l->flush_on(spdlog::level::err);
    return l;
  }();
  return *logger;
}

bool& consoleEnabled() {
  static bool enabled = true;
  return enabled;
}

// Every live capture, oldest first (main thread only).
std::vector<Capture*>& captures() {
  static std::vector<Capture*> list;
  return list;
}

}  // namespace

// The list holds this object's address, so it must stay in place while it lives.
Capture::Capture() { captures().push_back(this); }

Capture::~Capture() {
  auto& list = captures();
  // Removes by address, so captures may end in any order.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool Capture::contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

void info(std::string_view text) {
  // Captures are filled before the console switch is checked, so they record even when the console
  // is off.
  for (Capture* c : captures()) c->lines_.push_back({false, std::string(text)});
  // The text is passed as a finished message, not a format string, so braces in it print
  // unchanged.
  if (consoleEnabled())
    consoleLogger().log(spdlog::level::info, spdlog::string_view_t(text.data(), text.size()));
}

void error(std::string_view text) {
  for (Capture* c : captures()) c->lines_.push_back({true, std::string(text)});
  if (consoleEnabled())
    consoleLogger().log(spdlog::level::err, spdlog::string_view_t(text.data(), text.size()));
}

void setConsoleEnabled(bool enabled) { consoleEnabled() = enabled; }

}  // namespace platform::log
