#pragma once
// The JSON objects of a text written one per line (event logs, save journals).
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmora::testing {

inline std::vector<nlohmann::json> jsonLines(const std::string& text) {
  std::vector<nlohmann::json> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

}  // namespace velmora::testing
