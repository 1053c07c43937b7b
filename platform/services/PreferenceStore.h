#pragma once
// The device's key-value preference store: integer and string values, presence test, flush.
// Reads and writes go to memory; flush() makes every change since the last flush durable at once.
// A key holds one value of one type: getInt of a string value (or getString of an integer) gives
// the fallback, hasKey is true for both, and setting a key with the other type replaces it.
//
// A store may write in the background: flush() then hands the changes over in order and returns,
// and waitForWrites() is the point at which they are on the device. A failing save is reported
// once through saveStatus(), kept, and tried again until it lands.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using PreferenceValue = std::variant<std::int32_t, std::string>;

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual bool hasKey(std::string_view key) const = 0;
  virtual std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const = 0;
  virtual std::string getString(std::string_view key, std::string_view fallback = "") const = 0;
  virtual void setInt(std::string_view key, std::int32_t value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual void deleteKey(std::string_view key) = 0;
  // Writes every change since the last flush in one step, in the order of the flushes; false
  // when saving is failing (the changes are kept and written by a later try).
  virtual bool flush() = 0;
  // Every key with its value, sorted by key (for dumps and tests).
  virtual std::vector<std::pair<std::string, PreferenceValue>> entries() const = 0;

  // Side tables of rows (an integer id with a text) kept beside the keys: the same flush writes
  // them, in the same transaction. A table name must be an identifier (letters, digits and '_',
  // not starting with a digit); setRow refuses any other, returning false.
  virtual bool setRow(std::string_view table, std::int64_t id, std::string_view text) = 0;
  virtual void deleteRow(std::string_view table, std::int64_t id) = 0;
  // The table's rows by id; empty for a table that holds none.
  virtual std::map<std::int64_t, std::string> rows(std::string_view table) const = 0;

  // Blocks until every flush so far has been written or has failed; true when all were written.
  virtual bool waitForWrites() { return saveStatus().ok; }
  // Whether the last write landed, what went wrong when it did not, and whether saving is tried
  // again (false: nothing will be saved in this run).
  struct SaveStatus {
    bool ok = true;
    std::string problem;
    bool retrying = true;
  };
  virtual SaveStatus saveStatus() const { return {}; }
  // How many flushes have been written since the store opened (a flush with nothing to write
  // counts once everything before it is written).
  virtual std::uint64_t writtenFlushes() const = 0;

  // The one way out for everything that ends a run (a closed window, a signal, a hidden web
  // page): flush and wait until it is on the device.
  bool saveNow() {
    flush();
    return waitForWrites();
  }
};

}  // namespace platform
