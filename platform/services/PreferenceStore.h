#pragma once
// The device's key-value preference store: integer and string values, presence test, flush.
// Reads and writes go to memory; flush() makes every change since the last flush durable at once.
// A key holds one value of one type: getInt of a string value (or getString of an integer) gives
// the fallback, hasKey is true for both, and setting a key with the other type replaces it.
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
  // Writes every change since the last flush in one step; returns false (and logs) on failure.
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
};

}  // namespace platform
