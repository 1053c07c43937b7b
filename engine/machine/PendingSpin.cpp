/*
 * Converts an owed spin to JSON text and back; reading yields either a record with all five fields
 * or nullopt, never a partly filled one.
 */
#include "engine/machine/PendingSpin.h"

#include <nlohmann/json.hpp>

namespace slots {

std::string PendingSpin::toText() const {
  return nlohmann::json{{"bet", bet}, {"betPerLine", betPerLine}, {"linesPlayed", linesPlayed}, {"free", free},
                        {"columns", columns}}
      .dump();
}

std::optional<PendingSpin> PendingSpin::fromText(std::string_view text) {
  // With exceptions switched off, malformed text parses to a discarded value, which the object
  // test rejects along with arrays and bare numbers.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  try {
    PendingSpin p;
    p.bet = j.at("bet").get<std::int64_t>();
    p.betPerLine = j.at("betPerLine").get<int>();
    p.linesPlayed = j.at("linesPlayed").get<int>();
    p.free = j.at("free").get<bool>();
    p.columns = j.at("columns").get<std::vector<std::vector<int>>>();
    if (p.bet < 0) return std::nullopt;
    return p;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace slots
