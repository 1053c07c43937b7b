#pragma once
// A preference store that tells of every save of the store it wraps: at each flush one JSON line
// with the keys the flush is to write, and, once the store has written it, one line saying so.
//
//   {"t": 12.5, "save": "begin", "n": 7, "set": {"Tamberlyn_credits": 4980}, "deleted": []}
//   {"t": 12.6, "save": "done", "n": 7}
//   {"t": 12.6, "save": "failing", "problem": "disk full"}   (a wait found saving failing)
//
// The store writes in the background, so a "done" line comes when the journal next hears from
// the game (any read or write, or a wait), and may follow later "begin" lines; the saves are
// written in order, so after a kill the file holds the values of some save between the last
// "done" and the last "begin". Each line reaches the stream whole before the next step runs.
// With the machine's events on the same stream (--events), a crash test can tell what each save
// was for.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "platform/services/PreferenceStore.h"

namespace velmora {

class SaveJournal final : public platform::PreferenceStore {
 public:
  // now gives the "t" of each line (the stage's frame time).
  SaveJournal(std::shared_ptr<platform::PreferenceStore> inner, std::ostream& out, std::function<double()> now);

  // Once save n has been written (waited for, its "done" line out), `stop` is called: a crash
  // test ends the run there with SIGKILL, so that the file holds exactly the saves up to n.
  void stopAfterSave(std::uint64_t n, std::function<void()> stop) {
    stopAfter_ = n;
    stop_ = std::move(stop);
  }

  bool hasKey(std::string_view key) const override {
    reportWritten();
    return inner_->hasKey(key);
  }
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const override {
    return inner_->getInt(key, fallback);
  }
  std::string getString(std::string_view key, std::string_view fallback = "") const override {
    return inner_->getString(key, fallback);
  }
  void setInt(std::string_view key, std::int32_t value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  bool flush() override;
  std::vector<std::pair<std::string, platform::PreferenceValue>> entries() const override { return inner_->entries(); }
  // Rows go to the next flush with the keys; the lines name the keys only.
  bool setRow(std::string_view table, std::int64_t id, std::string_view text) override {
    return inner_->setRow(table, id, text);
  }
  void deleteRow(std::string_view table, std::int64_t id) override { inner_->deleteRow(table, id); }
  std::map<std::int64_t, std::string> rows(std::string_view table) const override { return inner_->rows(table); }
  bool waitForWrites() override;
  SaveStatus saveStatus() const override { return inner_->saveStatus(); }
  std::uint64_t writtenFlushes() const override { return inner_->writtenFlushes(); }

 private:
  std::shared_ptr<platform::PreferenceStore> inner_;
  std::ostream& out_;
  std::function<double()> now_;
  // Every key set or deleted (nullopt) since the last flush that completed.
  std::map<std::string, std::optional<platform::PreferenceValue>, std::less<>> pending_;
  // A "done" line for every save the store has written since the last report.
  void reportWritten() const;
  std::uint64_t begun_ = 0;
  mutable std::uint64_t reported_ = 0;
  // The written count when this journal began (the store may have written before it came).
  std::uint64_t base_ = 0;
  std::uint64_t stopAfter_ = 0;  // 0: never
  std::function<void()> stop_;
};

}  // namespace velmora
