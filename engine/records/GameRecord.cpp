#include "engine/records/GameRecord.h"

#include <nlohmann/json.hpp>

namespace slots {

using nlohmann::json;

std::int64_t RecordedSpin::won() const {
  std::int64_t sum = 0;
  for (const RecordedWin& w : wins) sum += w.amount;
  return sum;
}

std::int64_t GameRecord::totalWon() const {
  std::int64_t sum = bonusWin + adPrize;
  for (const RecordedSpin& s : spins) sum += s.won();
  return sum;
}

json GameRecord::toJson() const {
  json spinsOut = json::array();
  for (const RecordedSpin& s : spins) {
    json wins = json::array();
    for (const RecordedWin& w : s.wins) {
      json cells = json::array();
      for (const auto& c : w.cells) cells.push_back({c[0], c[1]});
      wins.push_back({{"kind", w.scatter ? "scatter" : "line"},
                      {"line", w.scatter ? json(nullptr) : json(w.line)},
                      {"set", w.set},
                      {"matches", w.matches},
                      {"symbols", w.symbols},
                      {"cells", cells},
                      {"amount", w.amount}});
    }
    spinsOut.push_back({{"free", s.free}, {"grid", s.grid}, {"wins", wins}});
  }
  return {{"id", id},
          {"time", time},
          {"betPerLine", betPerLine},
          {"linesPlayed", linesPlayed},
          {"totalBet", totalBet()},
          {"balanceBefore", balanceBefore},
          {"balanceAfter", balanceAfter},
          {"spins", spinsOut},
          {"bonusPicks", bonusPicks},
          {"bonusWin", bonusWin},
          {"adPrize", adPrize},
          {"totalWon", totalWon()},
          {"complete", complete},
          {"finishedOnRestart", finishedOnRestart}};
}

std::optional<GameRecord> GameRecord::fromJson(const json& in) {
  try {
    if (!in.is_object()) return std::nullopt;
    GameRecord r;
    r.id = in.at("id").get<std::int64_t>();
    r.time = in.value("time", "");
    r.betPerLine = in.at("betPerLine").get<int>();
    r.linesPlayed = in.at("linesPlayed").get<int>();
    r.balanceBefore = in.at("balanceBefore").get<std::int64_t>();
    r.balanceAfter = in.at("balanceAfter").get<std::int64_t>();
    for (const json& s : in.at("spins")) {
      RecordedSpin spin;
      spin.free = s.value("free", false);
      spin.grid = s.at("grid").get<std::vector<std::vector<int>>>();
      for (const json& w : s.at("wins")) {
        RecordedWin win;
        win.scatter = w.at("kind").get<std::string>() == "scatter";
        win.line = win.scatter ? 0 : w.at("line").get<int>();
        win.set = w.value("set", "");
        win.matches = w.value("matches", 0);
        win.symbols = w.value("symbols", std::vector<int>{});
        for (const json& c : w.value("cells", json::array())) win.cells.push_back({c.at(0).get<int>(), c.at(1).get<int>()});
        win.amount = w.at("amount").get<std::int64_t>();
        spin.wins.push_back(std::move(win));
      }
      r.spins.push_back(std::move(spin));
    }
    r.bonusPicks = in.value("bonusPicks", std::vector<std::int64_t>{});
    r.bonusWin = in.value("bonusWin", std::int64_t{0});
    r.adPrize = in.value("adPrize", std::int64_t{0});
    r.complete = in.value("complete", false);
    r.finishedOnRestart = in.value("finishedOnRestart", false);
    return r;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

}  // namespace slots
