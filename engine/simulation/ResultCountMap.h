#pragma once
// The result rows of a simulated run, keyed "Name:matches" ("Ball:3", "Loss:0"), walked in the
// order the rows were added: the statistics are summed in that order and the final ordering by
// winTotal keeps it among equal totals.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/simulation/ResultCount.h"

namespace slots {

class ResultCountMap {
 public:
  using Entry = std::pair<std::string, ResultCount>;

  static std::string key(std::string_view name, int matches);

  // The row under key, added zeroed at the end when there is none.
  ResultCount& operator[](const std::string& key);
  const ResultCount* find(std::string_view key) const;

  // The same rows in descending order of winTotal; rows of equal totals keep their order.
  ResultCountMap orderedByWinTotal() const;

  void clear();
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const ResultCountMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace slots
