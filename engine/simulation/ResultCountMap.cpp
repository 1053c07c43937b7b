/*
 * Keeps the rows in a vector in the order they were added, while a hash index maps each key to its
 * row's position. Both grow and are cleared together, so the positions stay right.
 */
#include "engine/simulation/ResultCountMap.h"

#include <algorithm>

namespace slots {

std::string ResultCountMap::key(std::string_view name, int matches) {
  std::string k(name);
  k += ':';
  k += std::to_string(matches);
  return k;
}

// Adding a row can move the others in memory, so a returned reference holds only until the next
// new key.
ResultCount& ResultCountMap::operator[](const std::string& key) {
  const auto [it, added] = index_.try_emplace(key, entries_.size());
  if (added) entries_.emplace_back(key, ResultCount{});
  return entries_[it->second].second;
}

const ResultCount* ResultCountMap::find(std::string_view key) const {
  const auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

ResultCountMap ResultCountMap::orderedByWinTotal() const {
  std::vector<Entry> sorted = entries_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Entry& a, const Entry& b) { return a.second.winTotal > b.second.winTotal; });
  ResultCountMap out;
  // Inserting through operator[] builds an index that matches the new order.
  for (auto& [k, row] : sorted) out[k] = std::move(row);
  return out;
}

void ResultCountMap::clear() {
  entries_.clear();
  index_.clear();
}

}  // namespace slots
