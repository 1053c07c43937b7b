/*
 * Builds the records of games and bonuses, adds up their wins and turns them into JSON and back.
 * toJson and fromJson are a pair: a key written by one is read under the same name by the other,
 * apart from the totals, which are written out but worked out afresh from the other fields. Input
 * that does not fit comes back from fromJson as an empty optional.
 */
#include "engine/records/GameRecord.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/services/CivilTime.h"

namespace slots {

using nlohmann::json;

namespace {

// These words are stored in the records: fromJson refuses a kind that matches neither, so changing
// one makes records already written with it unreadable.
constexpr const char* kGameKind = "game";
constexpr const char* kBonusKind = "bonus";

json bonusJson(const RecordedBonus& b) { return {{"bonus", b.name}, {"amount", b.amount}, {"time", b.time}}; }

// Serves both an entry of bonusesMeanwhile and a whole bonus record, since toJson puts the same
// three keys at the top level of the latter. A missing name or amount throws, which fromJson
// catches; a missing time reads as empty.
RecordedBonus bonusOf(const json& in) {
  return {in.at("bonus").get<std::string>(), in.at("amount").get<std::int64_t>(), in.value("time", "")};
}

}  // namespace

std::string recordTime(platform::Ticks now) {
  const platform::CivilTime c = platform::civilFromTicks(now);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

GameRecord GameRecord::ofBonus(const RecordedBonus& bonus, std::int64_t balanceBefore) {
  // The id stays 0, which tells GameRecordBook::write to give the record the next one.
  GameRecord r;
  r.kind = Kind::bonus;
  r.time = bonus.time;
  r.bonus = bonus;
  r.balanceBefore = balanceBefore;
  r.balanceAfter = balanceBefore + bonus.amount;
  r.complete = true;
  return r;
}

std::int64_t RecordedSpin::won() const {
  std::int64_t sum = 0;
  for (const RecordedWin& w : wins) sum += w.amount;
  return sum;
}

std::int64_t GameRecord::totalWon() const {
  // The amount of a bonus record is not counted here, so one made by ofBonus totals 0 although its
  // balance moves. For a game with bonusWin 50, adPrize 20 and spins that won 10 and 5, the sum is
  // 85.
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
  // A bonus record has every field of a game's too (no bet, no spin): a reader that knows only
  // games shows it as one that moved the balance by the bonus.
  json out = {{"id", id},
              {"kind", kind == Kind::bonus ? kBonusKind : kGameKind},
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
  if (kind == Kind::bonus) {
    out["bonus"] = bonus.name;
    out["amount"] = bonus.amount;
  } else {
    json meanwhile = json::array();
    for (const RecordedBonus& b : bonusesMeanwhile) meanwhile.push_back(bonusJson(b));
    out["bonusesMeanwhile"] = std::move(meanwhile);
  }
  return out;
}

std::optional<GameRecord> GameRecord::fromJson(const json& in) {
  // at() throws for a missing key where value() falls back to its default, but both throw when the
  // stored type does not fit. The catch below turns these into nullopt, so a half-read record
  // never gets out.
  try {
    // Text that failed to parse in GameRecordBook::recordsOf arrives as a discarded value, which
    // is no object and ends here.
    if (!in.is_object()) return std::nullopt;
    GameRecord r;
    r.id = in.at("id").get<std::int64_t>();
    const std::string kind = in.value("kind", kGameKind);
    if (kind != kGameKind && kind != kBonusKind) return std::nullopt;
    r.kind = kind == kBonusKind ? Kind::bonus : Kind::game;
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
        // A cell with fewer than two numbers throws and so rejects the whole record, not just this
        // win.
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
    if (r.kind == Kind::bonus) {
      r.bonus = bonusOf(in);
    } else {
      for (const json& b : in.value("bonusesMeanwhile", json::array())) r.bonusesMeanwhile.push_back(bonusOf(b));
    }
    return r;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

}  // namespace slots
