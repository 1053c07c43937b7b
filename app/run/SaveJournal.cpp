/*
 * Passes preference calls on to an inner store and writes JSON lines that show when each save
 * starts and when it is written. Changes gather in pending_ until flush lists them, and the inner
 * store's count of written flushes tells which saves are done.
 */
#include "app/run/SaveJournal.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace velmora {

SaveJournal::SaveJournal(std::shared_ptr<platform::PreferenceStore> inner, std::ostream& out,
                         std::function<double()> now)
    : inner_(std::move(inner)), out_(out), now_(std::move(now)), base_(inner_->writtenFlushes()) {}

// With base_ 3 and an inner count of 5, two saves are written; if reported_ is 1, one line with n
// 2 follows. The lower of the two counts keeps a save from being reported before it has begun.
void SaveJournal::reportWritten() const {
  const std::uint64_t written = inner_->writtenFlushes() - base_;
  while (reported_ < std::min(written, begun_)) {
    ++reported_;
    out_ << nlohmann::json{{"t", now_()}, {"save", "done"}, {"n", reported_}}.dump() << '\n' << std::flush;
  }
}

void SaveJournal::setInt(std::string_view key, std::int32_t value) {
  reportWritten();
  inner_->setInt(key, value);
  // The last change to a key wins: a key set and then deleted before a flush is listed only as
  // deleted.
  pending_.insert_or_assign(std::string(key), platform::PreferenceValue(value));
}

void SaveJournal::setString(std::string_view key, std::string_view value) {
  reportWritten();
  inner_->setString(key, value);
  pending_.insert_or_assign(std::string(key), platform::PreferenceValue(std::string(value)));
}

void SaveJournal::deleteKey(std::string_view key) {
  reportWritten();
  inner_->deleteKey(key);
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

bool SaveJournal::flush() {
  reportWritten();
  // Starting from an explicit object and array makes a flush without changes print {} and []
  // instead of null.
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
  const nlohmann::json begin = {{"t", now_()}, {"save", "begin"}, {"n", ++begun_}, {"set", std::move(set)},
                                {"deleted", std::move(deleted)}};
  // Texts that are not UTF-8 are written with replacement characters rather than refused.
  out_ << begin.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
  // The store keeps what it could not write and writes it with a later save: the journal's
  // next line tells of everything since this one, as the store's next write does.
  pending_.clear();
  // This comes after the "begin" line is out, so a "done" line cannot precede it.
  const bool ok = inner_->flush();
  // begun_ is at least 1 here, so a stopAfter_ of 0 never matches.
  if (begun_ == stopAfter_ && stop_) {
    inner_->waitForWrites();
    reportWritten();
    stop_();
  }
  reportWritten();
  return ok;
}

bool SaveJournal::waitForWrites() {
  const bool ok = inner_->waitForWrites();
  reportWritten();
  if (!ok) {
    out_ << nlohmann::json{{"t", now_()}, {"save", "failing"}, {"problem", inner_->saveStatus().problem}}.dump()
         << '\n'
         << std::flush;
  }
  return ok;
}

}  // namespace velmora
