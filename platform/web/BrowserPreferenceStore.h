#pragma once
// The preference store of the browser build: the keys and side tables live in the page's
// localStorage as one JSON text under one key, written whole at every flush (localStorage writes at once, so a
// flushed value survives a closed tab or a reload). When the browser refuses the storage (a
// private window, a full quota, storage switched off) the store goes on in memory, and says so
// once through onRefused.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/services/TablePreferenceStore.h"

namespace platform::web {

class BrowserPreferenceStore final : public TablePreferenceStore {
 public:
  using RefusedHandler = std::function<void(const std::string& why)>;
  BrowserPreferenceStore(std::string storageKey, RefusedHandler onRefused);

  bool flush() override;
  SaveStatus saveStatus() const override { return status_; }
  std::uint64_t writtenFlushes() const override { return written_; }
  // Whether the browser refused to keep the preferences (they last only while the page is open).
  bool refused() const { return refused_; }

 private:
  void refuse(const std::string& why);

  std::string key_;
  RefusedHandler onRefused_;
  bool refused_ = false;
  SaveStatus status_;
  std::uint64_t written_ = 0;
};

}  // namespace platform::web
