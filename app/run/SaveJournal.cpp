#include "app/run/SaveJournal.h"

#include <nlohmann/json.hpp>

namespace velmora {

SaveJournal::SaveJournal(std::shared_ptr<platform::PreferenceStore> inner, std::ostream& out,
                         std::function<double()> now)
    : inner_(std::move(inner)), out_(out), now_(std::move(now)) {}

void SaveJournal::setInt(std::string_view key, std::int32_t value) {
  inner_->setInt(key, value);
  pending_.insert_or_assign(std::string(key), platform::PreferenceValue(value));
}

void SaveJournal::setString(std::string_view key, std::string_view value) {
  inner_->setString(key, value);
  pending_.insert_or_assign(std::string(key), platform::PreferenceValue(std::string(value)));
}

void SaveJournal::deleteKey(std::string_view key) {
  inner_->deleteKey(key);
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

bool SaveJournal::flush() {
  nlohmann::json set = nlohmann::json::object();
  nlohmann::json deleted = nlohmann::json::array();
  for (const auto& [key, value] : pending_) {
    if (!value) {
      deleted.push_back(key);
    } else if (const auto* i = std::get_if<std::int32_t>(&*value)) {
      set[key] = *i;
    } else {
      set[key] = std::get<std::string>(*value);
    }
  }
  const nlohmann::json begin = {{"t", now_()}, {"save", "begin"}, {"set", std::move(set)}, {"deleted", std::move(deleted)}};
  // Texts that are not UTF-8 are written with replacement characters rather than refused.
  out_ << begin.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
  const bool ok = inner_->flush();
  if (ok) pending_.clear();
  const nlohmann::json end = {{"t", now_()}, {"save", ok ? "done" : "failed"}};
  out_ << end.dump() << '\n' << std::flush;
  return ok;
}

}  // namespace velmora
