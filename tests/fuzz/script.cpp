// Fuzzes the script parser with any text. Parsing never crashes, every line gives at most one
// command or one error, in line order, and every command holds values its runner can use.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/run/Script.h"

namespace {

// This is 36,600 days, slightly more than any calendar century (at most 36,525 days); it bounds
// moves in both directions.
constexpr platform::Ticks kMaxClockTicks = 100 * 366 * platform::kTicksPerDay;

[[noreturn]] void fail(const char* what, int line) {
  std::fprintf(stderr, "script fuzz: line %d: %s\n", line, what);
  std::abort();
}

void checkCommand(const velmora::ScriptCommand& c) {
  using Kind = velmora::ScriptCommand::Kind;
  switch (c.kind) {
    case Kind::Wait:
      // The range is negated so that a NaN, for which both comparisons are false, fails as well.
      if (!(c.seconds >= 0.0 && c.seconds <= 3600.0)) fail("a wait outside 0 .. 3600 s", c.line);
      break;
    case Kind::Force:
      // An empty grid would skip the loop below and pass unnoticed, so it is tested first.
      if (c.grid.empty()) fail("an empty grid", c.line);
      for (const auto& reel : c.grid) {
        if (reel.empty() || reel.size() != c.grid[0].size()) fail("a grid that is not rectangular", c.line);
      }
      break;
    case Kind::Clock:
      if (c.clockDelta > kMaxClockTicks || c.clockDelta < -kMaxClockTicks) fail("a clock move past a century", c.line);
      break;
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int lines = 1;
  // Text without a newline is one line, and a trailing newline adds an empty one, so "a\n" counts
  // as 2.
  for (char ch : text) lines += ch == '\n' ? 1 : 0;

  const velmora::Script script = velmora::Script::parse(text);
  if (script.ok() != script.errors.empty()) fail("ok() disagrees with the errors", 0);
  if (static_cast<int>(script.commands.size() + script.errors.size()) > lines) fail("more results than lines", lines);

  int last = 0;
  for (const auto& c : script.commands) {
    // Because last starts at 0, the first line number must be at least 1, and <= also rejects two
    // commands from one line.
    if (c.line <= last || c.line > lines) fail("commands out of line order", c.line);
    last = c.line;
    checkCommand(c);
  }
  // Errors are ordered among themselves only, since an error may come from a line before the last
  // command.
  last = 0;
  for (const auto& e : script.errors) {
    if (e.line <= last || e.line > lines) fail("errors out of line order", e.line);
    if (e.message.empty()) fail("an error without a message", e.line);
    last = e.line;
  }
  return 0;
}
