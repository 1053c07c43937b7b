/*
 * Turns JSON text into a MachineDefinition, or into a list of what is wrong with it. Both loaders
 * end in load(), which parses the text, reads the root object and sorts the outcome by status. The
 * reading is a tree of read() overloads chosen by the type of the target: a record's overload
 * passes each key to field(), which picks the overload for that member. Errors collect in the
 * JsonReader base, so reading carries on past a bad value.
 */
#include "engine/machinefile/MachineFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/machinefile/JsonReader.h"

namespace slots {

namespace {

using json = JsonReader::json;
using Pointer = JsonReader::Pointer;
using Members = JsonReader::Members;

// Reads the machine's records on top of the plain values of JsonReader.
class MachineReader : public JsonReader {
 public:
  MachineReader(std::string source, TemplateCatalogue& catalogue)
      : JsonReader(std::move(source)), catalogue_(catalogue) {}

  using JsonReader::read;

  // Each element goes to the overload for T, so lists of records or of lists need no code of their
  // own. An element that fails is still added with its defaults, which keeps later entries at
  // their index in the file: [1, "x", 3] read as ints gives 1, 0, 3 and an error for element 1. A
  // value that is not an array leaves out as it was.
  template <class T>
  void read(const json& value, const Pointer& at, std::vector<T>& out) {
    readList(value, at, out, [this](const json& v, const Pointer& p, T& item) { read(v, p, item); });
  }

  void read(const json& value, const Pointer& at, platform::Ease& out) {
    if (value.is_string()) {
      if (auto e = platform::easeFromName(value.get_ref<const std::string&>())) {
        out = *e;
        return;
      }
    }
    expected(at, "an ease curve name such as \"linear\" or \"easeOutElastic\"", value);
  }

  // The result is cleared first, so a failed lookup leaves null, never the pointer that was there
  // before. A JSON null gives the same null without an error; an empty string or a name the
  // catalogue does not find is reported.
  void read(const json& value, const Pointer& at, const platform::Prefab*& out) {
    out = nullptr;
    if (value.is_null()) return;
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
      expected(at, "a template name or null", value);
      return;
    }
    out = catalogue_.find(value.get_ref<const std::string&>());
    if (!out) error(at, "no template named " + value.dump());
  }

  // The name goes into a new clip as written, with no check here that such a file exists. Null
  // clears the sound; a value of the wrong kind leaves out unchanged.
  void read(const json& value, const Pointer& at, platform::AudioClipRef& out) {
    if (value.is_null()) {
      out = nullptr;
    } else if (value.is_string() && !value.get_ref<const std::string&>().empty()) {
      out = std::make_shared<const platform::AudioClip>(platform::AudioClip{value.get<std::string>(), 0.0f});
    } else {
      expected(at, "a sound file name or null", value);
    }
  }

  // Scene references: a file cannot name scene objects, so only "none" can be written.
  void read(const json& value, const Pointer& at, platform::Transform*& out) {
    // The pointer ends as null whether or not the value was accepted, so a partly read machine
    // holds no reference either.
    if (!value.is_null()) expected(at, "null (a scene reference cannot be set from a machine file)", value);
    out = nullptr;
  }
  // A plain overload wins over the vector template above when both fit, so object lists come here
  // and their elements are never read.
  void read(const json& value, const Pointer& at, std::vector<platform::GameObject*>& out) {
    if (!value.is_null() && !(value.is_array() && value.empty())) {
      expected(at, "null or [] (scene references cannot be set from a machine file)", value);
    }
    out.clear();
  }

  // The pattern of the record readers: members() reports a value that is not an object and out
  // stays untouched, field() reads each key that is present, and finish() reports the keys nobody
  // asked for. A new member of a struct therefore needs its own field() line before finish(), or a
  // file that sets it is refused for an unknown field.
  void read(const json& value, const Pointer& at, SlotSymbolInfo& out) {
    auto m = members(value, at, "a symbol info object");
    if (!m) return;
    field(*m, "linkedSymbol", out.linkedSymbol);
    field(*m, "active", out.active);
    field(*m, "link", out.link);
    field(*m, "linkName", out.linkName);
    field(*m, "linked", out.linked);
    field(*m, "linkPosition", out.linkPosition);
    field(*m, "isWild", out.isWild);
    field(*m, "clampPerReel", out.clampPerReel);
    field(*m, "clampTotal", out.clampTotal);
    field(*m, "symbolIndex", out.symbolIndex);
    field(*m, "perReelFrequency", out.perReelFrequency);
    m->finish();
  }

  void read(const json& value, const Pointer& at, PerReelWeights& out) {
    auto m = members(value, at, "a per-reel frequency object");
    if (!m) return;
    field(*m, "freq", out.freq);
    m->finish();
  }

  void read(const json& value, const Pointer& at, Payline& out) {
    auto m = members(value, at, "a payline object");
    if (!m) return;
    field(*m, "positions", out.positions);
    m->finish();
  }

  void read(const json& value, const Pointer& at, SetPays& out) {
    auto m = members(value, at, "a pay table object");
    if (!m) return;
    field(*m, "pays", out.pays);
    field(*m, "anticipate", out.anticipate);
    field(*m, "paySound", out.paySound);
    field(*m, "anticipationSound", out.anticipationSound);
    m->finish();
  }

  void read(const json& value, const Pointer& at, SymbolSet& out) {
    auto m = members(value, at, "a symbol set object");
    if (!m) return;
    field(*m, "typeofSet", out.typeofSet);
    field(*m, "symbols", out.symbols);
    // A spin's running count, once written with the set: still read, and dropped, since every
    // spin starts its count at 0.
    int scatterCount = 0;
    // Asking for the key keeps finish() from calling it unknown. The value must still be a whole
    // number in the int range, or the file is refused.
    field(*m, "scatterCount", scatterCount);
    field(*m, "allowWilds", out.allowWilds);
    m->finish();
  }

  void read(const json& value, const Pointer& at, BetOption& out) {
    auto m = members(value, at, "a bet object");
    if (!m) return;
    field(*m, "value", out.value);
    field(*m, "canBet", out.canBet);
    m->finish();
  }

  void read(const json& value, const Pointer& at, SaveEditor& out) {
    auto m = members(value, at, "an editor state object");
    if (!m) return;
    field(*m, "autoCompute", out.autoCompute);
    field(*m, "returnPercent", out.returnPercent);
    field(*m, "returnTotalWon", out.returnTotalWon);
    field(*m, "returnTotalBet", out.returnTotalBet);
    field(*m, "returnData", out.returnData);
    // Keys are compared letter for letter, so this spelling belongs to the file format: changing
    // it would make files that use it fail with an unknown field. The same goes for percision in
    // Slot and persistant in SlotCredits.
    field(*m, "returnPercentItterations", out.returnPercentItterations);
    field(*m, "showBasicSettingsPanel", out.showBasicSettingsPanel);
    field(*m, "showSymbolSetupPanel", out.showSymbolSetupPanel);
    field(*m, "symbolDeclarations", out.symbolDeclarations);
    field(*m, "showOccurences", out.showOccurences);
    field(*m, "showSymbolSetsPanel", out.showSymbolSetsPanel);
    field(*m, "showLinesSetupPanel", out.showLinesSetupPanel);
    field(*m, "showReturnPanel", out.showReturnPanel);
    field(*m, "showNotificationsPanel", out.showNotificationsPanel);
    m->finish();
  }

  void read(const json& value, const Pointer& at, SlotConfig& out) {
    auto m = members(value, at, "an object of Slot fields");
    if (!m) return;
    field(*m, "debugMode", out.debugMode);
    field(*m, "activeRNG", out.activeRNG);
    field(*m, "reelHeight", out.reelHeight);
    field(*m, "reelIndent", out.reelIndent);
    field(*m, "numberOfReels", out.numberOfReels);
    field(*m, "horizontalReelPaddingPercent", out.horizontalReelPaddingPercent);
    field(*m, "verticalSymbolPaddingPercent", out.verticalSymbolPaddingPercent);
    field(*m, "spinTime", out.spinTime);
    field(*m, "spinTimeIncPerReel", out.spinTimeIncPerReel);
    field(*m, "spinTimeScatterAnticipation", out.spinTimeScatterAnticipation);
    field(*m, "spinningSpeed", out.spinningSpeed);
    field(*m, "easeOutTime", out.easeOutTime);
    field(*m, "reelEase", out.reelEase);
    field(*m, "reelCenter", out.reelCenter);
    field(*m, "usePool", out.usePool);
    field(*m, "symbolBgPrefabs", out.symbolBgPrefabs);
    field(*m, "symbolPrefabs", out.symbolPrefabs);
    field(*m, "symbolInfo", out.symbolInfo);
    field(*m, "displayLineBoxes", out.displayLineBoxes);
    field(*m, "lineboxPrefab", out.lineboxPrefab);
    field(*m, "winboxPrefabs", out.winboxPrefabs);
    field(*m, "reelFrequencies", out.reelFrequencies);
    field(*m, "symbolFrequencies", out.symbolFrequencies);
    field(*m, "symbolSetNames", out.symbolSetNames);
    field(*m, "edsave", out.edsave);
    field(*m, "betsPerLine", out.betsPerLine);
    field(*m, "symbolSets", out.symbolSets);
    field(*m, "setPays", out.setPays);
    field(*m, "lines", out.lines);
    field(*m, "percision", out.percision);
    m->finish();
  }

  void read(const json& value, const Pointer& at, SlotCreditsConfig& out) {
    auto m = members(value, at, "an object of SlotCredits fields");
    if (!m) return;
    field(*m, "persistant", out.persistant);
    field(*m, "betPerLineDefaultIndex", out.betPerLineDefaultIndex);
    field(*m, "betPerLineIndex", out.betPerLineIndex);
    field(*m, "credits", out.credits);
    field(*m, "betPerLine", out.betPerLine);
    field(*m, "linesPlayed", out.linesPlayed);
    m->finish();
  }

  void read(const json& value, const Pointer& at, SlotWinsConfig& out) {
    auto m = members(value, at, "an object of SlotWins fields");
    if (!m) return;
    field(*m, "showWinTime", out.showWinTime);
    field(*m, "delayBetweenShowingWins", out.delayBetweenShowingWins);
    m->finish();
  }

  void read(const json& value, const Pointer& at, SlotLinesConfig& out) {
    auto m = members(value, at, "an object of SlotLines fields");
    if (!m) return;
    field(*m, "linesEnabled", out.linesEnabled);
    field(*m, "linesZorder", out.linesZorder);
    field(*m, "linesShader", out.linesShader);
    field(*m, "payLineWidth", out.payLineWidth);
    field(*m, "strokeWidth", out.strokeWidth);
    field(*m, "payLineColor1", out.payLineColor1);
    field(*m, "payLineColor2", out.payLineColor2);
    field(*m, "strokeColor", out.strokeColor);
    m->finish();
  }

  void read(const json& value, const Pointer& at, FeatureRules::FreeSpins& out) {
    auto m = members(value, at, "an object with the free spins' set and awards");
    if (!m) return;
    field(*m, "set", out.set);
    field(*m, "byCount", out.byCount);
    m->finish();
  }

  void read(const json& value, const Pointer& at, FeatureRules::BonusGame& out) {
    auto m = members(value, at, "an object with the bonus game's set and pay");
    if (!m) return;
    field(*m, "set", out.set);
    field(*m, "count", out.count);
    field(*m, "meanPayPerLineBet", out.meanPayPerLineBet);
    m->finish();
  }

  void read(const json& value, const Pointer& at, FeatureRules::Jackpots& out) {
    auto m = members(value, at, "an object with the jackpot meters");
    if (!m) return;
    field(*m, "set", out.set);
    field(*m, "firstCount", out.firstCount);
    field(*m, "restartValues", out.restartValues);
    field(*m, "contributionPercent", out.contributionPercent);
    m->finish();
  }

  void read(const json& value, const Pointer& at, ReturnFigures::KeptCells& out) {
    auto m = members(value, at, "an object with a symbol and its chances on a reel");
    if (!m) return;
    field(*m, "symbol", out.symbol);
    field(*m, "afterShown", out.afterShown);
    field(*m, "afterNotShown", out.afterNotShown);
    m->finish();
  }

  // The figures are created only once the value is known to be an object. A file without Return
  // leaves the optional empty, while {} fills it with default figures. A JSON null is reported
  // rather than taken as absent.
  void read(const json& value, const Pointer& at, std::optional<ReturnFigures>& out) {
    auto m = members(value, at, "an object with the return's figures in percent");
    if (!m) return;
    ReturnFigures& f = out.emplace();
    field(*m, "wholeGame", f.wholeGame);
    field(*m, "baseGame", f.baseGame);
    field(*m, "freeSpins", f.freeSpins);
    field(*m, "bonusGame", f.bonusGame);
    field(*m, "jackpots", f.jackpots);
    field(*m, "hitFrequency", f.hitFrequency);
    field(*m, "keptCells", f.keptCells);
    m->finish();
  }

  // Read at the root, so member paths begin with the section, as in /SlotCredits/credits.
  // FreeSpins, BonusGame and Jackpots are separate keys in the file but land together in
  // out.features.
  void read(const json& value, const Pointer& at, MachineDefinition& out) {
    auto m = members(value, at, "an object with the machine's components");
    if (!m) return;
    field(*m, "name", out.name);
    field(*m, "Slot", out.slot);
    field(*m, "SlotCredits", out.credits);
    field(*m, "SlotWins", out.wins);
    field(*m, "SlotLines", out.lines);
    field(*m, "FreeSpins", out.features.freeSpins);
    field(*m, "BonusGame", out.features.bonusGame);
    field(*m, "Jackpots", out.features.jackpots);
    field(*m, "Return", out.returnFigures);
    field(*m, "returnToPlayer", out.returnToPlayer);
    m->finish();
  }

 private:
  // A member that is present is read over the default already in out.
  template <class T>
  void field(Members& m, std::string_view key, T& out) {
    // take() notes the key as known even when the object lacks it, so finish() can offer it as the
    // nearest match for a misspelt one. An absent key leaves out at its default; a present null
    // goes to the overload for T, which decides whether null is allowed.
    if (const json* v = m.take(key)) read(*v, m.path(key), out);
  }

  TemplateCatalogue& catalogue_;
};

// Text that does not parse returns with the status still at its default, Unreadable. After that a
// single collected error is enough for Invalid. A key repeated within an object is such an error
// although parse() still returns the document, so the file's other problems are listed along with
// it.
MachineLoadResult load(std::string_view text, TemplateCatalogue& catalogue, std::string source, std::string name) {
  MachineReader reader(std::move(source), catalogue);
  MachineLoadResult result;
  const auto doc = reader.parse(text);
  if (!doc) {
    result.errors = reader.errors();
    return result;
  }
  MachineDefinition machine;
  // Set before reading, so a name in the document replaces it and a missing one leaves it.
  machine.name = std::move(name);
  reader.read(*doc, Pointer{}, machine);
  result.errors = reader.errors();
  if (reader.ok()) {
    result.status = MachineLoadResult::Status::Loaded;
    result.machine = std::move(machine);
  } else {
    result.status = MachineLoadResult::Status::Invalid;
    result.partial = std::move(machine);
  }
  return result;
}

}  // namespace

MachineLoadResult loadMachineFile(const std::filesystem::path& file, TemplateCatalogue& catalogue) {
  auto unreadable = [&file](const std::string& why) {
    MachineLoadResult result;
    result.errors.push_back(file.string() + ": cannot be read: " + why);
    return result;
  };
  std::error_code ec;
  // The error_code forms do not throw: a failed query gives false and ends in an error result like
  // the rest.
  if (!std::filesystem::exists(file, ec)) return unreadable("no such file");
  // On some systems a directory opens as a stream without complaint, so the kind of file is
  // settled before opening.
  if (!std::filesystem::is_regular_file(file, ec)) return unreadable("not a regular file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return unreadable(std::strerror(errno));
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return unreadable("read failed");
  return load(text, catalogue, file.string(), file.stem().string());
}

MachineLoadResult loadMachineFromString(std::string_view json, TemplateCatalogue& catalogue, std::string_view source) {
  return load(json, catalogue, std::string(source), {});
}

}  // namespace slots
