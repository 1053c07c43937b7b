#pragma once
// A preference store for a run that can save nothing (its file lies in a folder it cannot
// write): it plays on the values it was given, keeps every change in memory, and says from the
// start, through saveStatus(), that nothing will be saved and why. No flush is ever retried, so
// nothing piles up waiting for a write that cannot come.
#include <string>

#include "platform/services/TablePreferenceStore.h"

namespace platform {

class UnsavedPreferenceStore final : public TablePreferenceStore {
 public:
  UnsavedPreferenceStore(PreferenceTable::Map values, PreferenceRows::Tables tables, std::string why)
      : why_(std::move(why)) {
    table_.load(std::move(values));
    rows_.load(std::move(tables));
  }

  bool flush() override {
    table_.markFlushed();
    rows_.markFlushed();
    return false;
  }
  SaveStatus saveStatus() const override { return {false, why_, false}; }
  std::uint64_t writtenFlushes() const override { return 0; }

 private:
  std::string why_;
};

}  // namespace platform
