/*
 * Loads machine definitions from JSON text and from files, and checks both the values that come
 * out and the wording of refusals. A load ends in one of three ways here: a result that tests true
 * and holds a machine; Invalid, where the JSON parses but fields are wrong; or Unreadable, where
 * the file cannot be read or the text is not JSON, with a single error and neither machine nor
 * partial. Template names are looked up in a TemplateCatalogue, strict by default and inventive in
 * Placeholders mode. Expected messages are literal text, so rewording one in the loader means
 * changing it here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/machinefile/MachineFile.h"

namespace slots {
namespace {

// VELMORA_TEST_DATA has to reach the compiler as a string literal naming the test data directory.
// The closing slash lets a file name be appended directly, and the bare value serves as a
// directory path in AMissingFileIsUnreadable.
const std::string kMachines = std::string(VELMORA_TEST_DATA) + "/machines/";

::testing::AssertionResult hasErrorContaining(const MachineLoadResult& r, const std::string& text) {
  // One match anywhere in an error is enough, so a caller can pass just the start of a message, or
  // put the source in front to pin where the path begins.
  for (const auto& e : r.errors) {
    if (e.find(text) != std::string::npos) return ::testing::AssertionSuccess();
  }
  // A miss lists every error that did arrive, which shows whether the path or the wording is what
  // differs.
  auto failure = ::testing::AssertionFailure() << "no error contains \"" << text << "\"; errors:";
  for (const auto& e : r.errors) failure << "\n  " << e;
  return failure;
}

TEST(MachineFile, AnEmptyObjectIsTheDefaultMachine) {
  TemplateCatalogue catalogue;
  // The strict catalogue is enough because an empty object names no templates. A field left out of
  // a file takes the value checked below, so changing one of these defaults also changes the
  // machines whose files rely on it.
  const auto r = loadMachineFromString("{}", catalogue);
  ASSERT_TRUE(r) << (r.errors.empty() ? "" : r.errors.front());
  const MachineDefinition& m = *r.machine;
  // Text with no file behind it stays nameless; loadMachineFile takes a name from the path
  // instead, as the last test shows.
  EXPECT_EQ(m.name, "");
  EXPECT_TRUE(m.slot.debugMode);
  EXPECT_EQ(m.slot.activeRNG, pRNGs::RngNative);
  EXPECT_EQ(m.slot.numberOfReels, 3);
  EXPECT_EQ(m.slot.reelHeight, 5);
  EXPECT_EQ(m.slot.reelIndent, 1);
  EXPECT_FLOAT_EQ(m.slot.spinTime, 1.0f);
  EXPECT_FLOAT_EQ(m.slot.spinTimeIncPerReel, 0.5f);
  EXPECT_FLOAT_EQ(m.slot.spinningSpeed, 0.033f);
  EXPECT_FLOAT_EQ(m.slot.easeOutTime, 0.5f);
  EXPECT_EQ(m.slot.reelEase, platform::Ease::OutElastic);
  EXPECT_EQ(m.slot.reelCenter, nullptr);
  EXPECT_TRUE(m.slot.usePool);
  EXPECT_EQ(m.slot.displayLineBoxes, 0);
  EXPECT_TRUE(m.slot.symbolPrefabs.empty());
  EXPECT_TRUE(m.slot.betsPerLine.empty());
  EXPECT_EQ(m.slot.edsave.returnPercentItterations, 10000);
  EXPECT_TRUE(m.credits.persistant);
  EXPECT_EQ(m.credits.betPerLine, 1);
  EXPECT_EQ(m.credits.linesPlayed, 1);
  EXPECT_FLOAT_EQ(m.wins.showWinTime, 2.0f);
  EXPECT_FLOAT_EQ(m.wins.delayBetweenShowingWins, 0.25f);
  EXPECT_TRUE(m.lines.linesEnabled);
  EXPECT_FLOAT_EQ(m.lines.linesZorder, -0.001f);
  EXPECT_FLOAT_EQ(m.lines.strokeWidth, 0.075f);
  EXPECT_EQ(m.lines.strokeColor, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(MachineFile, ReadsEveryKindOfField) {
  // Placeholders mode supplies a template for each name in the file, so none has to be registered
  // beforehand.
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const auto r = loadMachineFile(kMachines + "sound.json", catalogue);
  ASSERT_TRUE(r) << (r.errors.empty() ? "" : r.errors.front());
  const MachineDefinition& m = *r.machine;
  const SlotConfig& s = m.slot;
  EXPECT_EQ(m.name, "Sandlot");
  EXPECT_EQ(s.numberOfReels, 5);
  EXPECT_EQ(s.activeRNG, pRNGs::RngMersenneTwister);
  EXPECT_EQ(s.reelEase, platform::Ease::OutBack);
  // The size checks are ASSERTs because the indexing after them would read past the end of a
  // shorter list.
  ASSERT_EQ(s.symbolPrefabs.size(), 8u);
  EXPECT_EQ(s.symbolPrefabs[0]->name, "ball");
  EXPECT_EQ(s.winboxPrefabs[0], s.winboxPrefabs[4]);  // one name, one template
  EXPECT_EQ(s.winboxPrefabs[5], nullptr);
  EXPECT_EQ(s.symbolBgPrefabs.size(), 4u);
  EXPECT_EQ(s.lineboxPrefab->name, "linebox");
  EXPECT_EQ(s.symbolFrequencies, (std::vector<int>{10, 8, 6, 2, 3, 2, 0, 0}));
  ASSERT_EQ(s.symbolInfo.size(), 8u);
  EXPECT_TRUE(s.symbolInfo[3].isWild);
  EXPECT_EQ(s.symbolInfo[4].clampPerReel, 1);
  // A linked symbol is a chain of indices read upwards: symbol 5 is the Bottom part, and its link
  // 6 names the symbol for the cell above it, itself a linked part. Their order in symbolPrefabs
  // therefore matters, since moving a symbol would break the links to it.
  EXPECT_EQ(s.symbolInfo[5].linkPosition, LinkPosition::Bottom);
  EXPECT_EQ(s.symbolInfo[5].link, 6);
  EXPECT_EQ(s.symbolInfo[6].linkName, "Tall");
  EXPECT_TRUE(s.symbolInfo[0].active);  // an empty record keeps its defaults
  ASSERT_EQ(s.symbolSets.size(), 4u);
  EXPECT_EQ(s.symbolSets[3].typeofSet, SetsType::scatter);
  EXPECT_FALSE(s.symbolSets[2].allowWilds);
  EXPECT_TRUE(s.symbolSets[1].allowWilds);
  EXPECT_EQ(s.setPays[0].pays, (std::vector<int>{0, 0, 5, 20, 100}));
  // The list keeps the length the file gives it and is not padded to match the pay table.
  EXPECT_EQ(s.setPays[3].anticipate, (std::vector<bool>{false, true}));
  ASSERT_TRUE(s.setPays[2].paySound);
  EXPECT_EQ(s.setPays[2].paySound->name, "sounds/glove.wav");
  // A sound that is not set is a null pointer, so code that plays one has to test it first.
  EXPECT_EQ(s.setPays[0].paySound, nullptr);
  EXPECT_EQ(s.setPays[3].anticipationSound->name, "sounds/drumroll.wav");
  EXPECT_EQ(s.symbolSetNames[3], "Home Run");
  EXPECT_EQ(s.lines[3].positions, (std::vector<int>{1, 2, 3, 2, 1}));
  ASSERT_EQ(s.betsPerLine.size(), 3u);
  EXPECT_EQ(s.betsPerLine[1].value, 2);
  EXPECT_FALSE(s.betsPerLine[2].canBet);
  EXPECT_FALSE(m.credits.persistant);
  EXPECT_EQ(m.credits.credits, 500);
  EXPECT_EQ(m.credits.linesPlayed, 5);
  EXPECT_FLOAT_EQ(m.wins.showWinTime, 1.5f);
  EXPECT_FLOAT_EQ(m.wins.delayBetweenShowingWins, 0.25f);
  EXPECT_FLOAT_EQ(m.lines.payLineWidth, 0.08f);
  EXPECT_EQ(m.lines.payLineColor2, glm::vec4(1.0f, 0.4f, 0.0f, 1.0f));
}

TEST(MachineFile, ResolvesTemplatesThroughTheCatalogue) {
  TemplateCatalogue catalogue;
  // The addresses returned here are compared below, so adding the second template must not move
  // the first one inside the catalogue.
  const platform::Prefab& ball = catalogue.add(platform::Prefab("ball", [](platform::GameObject&) {}));
  const platform::Prefab& bat = catalogue.add(platform::Prefab("bat", [](platform::GameObject&) {}));
  const auto r = loadMachineFromString(
      R"({"Slot": {"symbolPrefabs": ["ball", null, "bat", "ball"], "lineboxPrefab": null}})", catalogue);
  ASSERT_TRUE(r);
  // Pointers are compared, not names: both "ball" entries must be the same template. The null
  // keeps its place as an empty entry, so "bat" stays at index 2.
  EXPECT_EQ(r.machine->slot.symbolPrefabs, (std::vector<const platform::Prefab*>{&ball, nullptr, &bat, &ball}));
  EXPECT_EQ(r.machine->slot.lineboxPrefab, nullptr);

  // A strict catalogue makes nothing up.
  const auto missing = loadMachineFromString(R"({"Slot": {"winboxPrefabs": ["ball", "glove"]}})", catalogue);
  // The text is good JSON, so an unknown name makes the file Invalid, not Unreadable. Entry 0
  // resolves; the error names entry 1, counting from zero.
  EXPECT_EQ(missing.status, MachineLoadResult::Status::Invalid);
  EXPECT_FALSE(missing.machine);
  EXPECT_TRUE(hasErrorContaining(missing, "machine: /Slot/winboxPrefabs/1: no template named \"glove\""));
  // A failed lookup must leave no entry behind, or a second load of the same text would succeed.
  EXPECT_EQ(catalogue.find("glove"), nullptr);
}

// Each malformed text with the message it must produce (source "machine").
TEST(MachineFile, RefusesMalformedFieldsNamingPathAndExpectation) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Paths count from zero, so /Slot/symbolInfo/2 is the third record. The row with spinTimes and
  // zzz has two unknown fields and looks for the second, which shows that reading goes on after
  // the first error. 3000000000 is a whole number but above the 32-bit limit of 2147483647, and
  // 1e300 fits a double but not a float; 1e400, in a later test, fits neither and fails in the
  // parser instead. A repeated key is refused, so neither of its values silently wins.
  const std::vector<Case> cases{
      {R"({"Slot": {"reelHieght": 5}})", "/Slot/reelHieght: unknown field (did you mean \"reelHeight\"?)"},
      {R"({"Slots": {}})", "/Slots: unknown field (did you mean \"Slot\"?)"},
      {R"({"Slot": {"betsPerLine": [{"value": 1, "canbet": true}]}})",
       "/Slot/betsPerLine/0/canbet: unknown field (did you mean \"canBet\"?)"},
      {R"({"Slot": {"spinTimes": 1, "zzz": 2}})", "/Slot/zzz: unknown field"},
      {R"({"Slot": {"reelHeight": "5"}})",
       "/Slot/reelHeight: expected a whole number within the 32-bit range, found the string \"5\""},
      {R"({"Slot": {"reelHeight": 5.5}})", "/Slot/reelHeight: expected a whole number within the 32-bit range, found the number 5.5"},
      {R"({"Slot": {"numberOfReels": 3000000000}})", "/Slot/numberOfReels: expected a whole number within the 32-bit range"},
      {R"({"Slot": {"spinTime": "1.0"}})", "/Slot/spinTime: expected a number within the range of a float"},
      {R"({"Slot": {"spinTime": 1e300}})", "/Slot/spinTime: expected a number within the range of a float"},
      {R"({"Slot": {"usePool": 1}})", "/Slot/usePool: expected true or false, found the number 1"},
      {R"({"name": 5})", "/name: expected a string, found the number 5"},
      {R"({"Slot": {"activeRNG": "Mersenne"}})",
       "/Slot/activeRNG: expected one of \"RngNative\", \"RngMersenneTwister\" or \"RngCrypto\", found the string \"Mersenne\""},
      {R"({"Slot": {"activeRNG": 1}})", "/Slot/activeRNG: expected one of"},
      {R"({"Slot": {"symbolInfo": [{}, {}, {"linkPosition": "Middle"}]}})",
       "/Slot/symbolInfo/2/linkPosition: expected one of \"Top\", \"Mid\" or \"Bottom\", found the string \"Middle\""},
      {R"({"Slot": {"symbolSets": [{"typeofSet": "Scatter"}]}})",
       "/Slot/symbolSets/0/typeofSet: expected one of \"normal\" or \"scatter\""},
      {R"({"Slot": {"reelEase": "bouncy"}})", "/Slot/reelEase: expected an ease curve name"},
      {R"({"Slot": {"symbolPrefabs": ["ball", 3]}})", "/Slot/symbolPrefabs/1: expected a template name or null, found the number 3"},
      {R"({"Slot": {"symbolBgPrefabs": [""]}})", "/Slot/symbolBgPrefabs/0: expected a template name or null, found the string \"\""},
      {R"({"Slot": {"lineboxPrefab": ["linebox"]}})", "/Slot/lineboxPrefab: expected a template name or null, found an array"},
      {R"({"Slot": {"symbolFrequencies": 5}})", "/Slot/symbolFrequencies: expected an array, found the number 5"},
      {R"({"Slot": {"symbolFrequencies": null}})", "/Slot/symbolFrequencies: expected an array, found null"},
      {R"({"Slot": {"lines": [{"positions": [1, 2, "x"]}]}})", "/Slot/lines/0/positions/2: expected a whole number"},
      {R"({"Slot": {"lines": [[2, 2, 2]]}})", "/Slot/lines/0: expected a payline object, found an array"},
      {R"({"Slot": {"reelFrequencies": [{"freq": [1, true]}]}})", "/Slot/reelFrequencies/0/freq/1: expected a whole number"},
      {R"({"Slot": {"setPays": [{"anticipate": [0]}]}})", "/Slot/setPays/0/anticipate/0: expected true or false"},
      {R"({"Slot": {"setPays": [{"paySound": 5}]}})", "/Slot/setPays/0/paySound: expected a sound file name or null"},
      {R"({"Slot": {"setPays": [{"anticipationSound": ""}]}})", "/Slot/setPays/0/anticipationSound: expected a sound file name"},
      {R"({"Slot": {"reelCenter": "Center"}})", "/Slot/reelCenter: expected null (a scene reference cannot be set"},
      {R"({"Slot": {"symbolInfo": [{"linkedSymbol": ["Top"]}]}})", "/Slot/symbolInfo/0/linkedSymbol: expected null or []"},
      {R"({"Slot": {"edsave": {"showReturnPanel": "yes"}}})", "/Slot/edsave/showReturnPanel: expected true or false"},
      {R"({"Slot": []})", "/Slot: expected an object of Slot fields, found an array"},
      {R"({"SlotCredits": {"credits": -1.5}})", "/SlotCredits/credits: expected a whole number"},
      {R"({"SlotWins": {"showWinTime": false}})", "/SlotWins/showWinTime: expected a number"},
      {R"({"SlotLines": {"payLineColor1": [1, 1, 1]}})",
       "/SlotLines/payLineColor1: expected a colour [r, g, b, a] of four numbers from 0 to 1, found an array"},
      {R"({"SlotLines": {"strokeColor": [0, 0, 0, 255]}})", "/SlotLines/strokeColor: expected a colour"},
      {R"({"SlotLines": {"linesShader": null}})", "/SlotLines/linesShader: expected a string, found null"},
      {R"([1, 2])", "/: expected an object with the machine's components, found an array"},
      {R"({"Slot": {"numberOfReels": 5, "numberOfReels": 4}})", "/Slot/numberOfReels: field appears more than once"},
      {R"({"Slot": {"lines": [{"positions": [1], "positions": [2]}]}})",
       "/Slot/lines/0/positions: field appears more than once"},
  };
  for (const Case& c : cases) {
    // A new catalogue for each row keeps placeholders made by one text from reaching the next.
    // Since "ball" resolves in this mode, a row such as ["ball", 3] has only its second entry
    // wrong.
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    const auto r = loadMachineFromString(c.json, catalogue);
    EXPECT_EQ(r.status, MachineLoadResult::Status::Invalid) << c.json;
    EXPECT_FALSE(r.machine) << c.json;
    // "machine" is the source name used when the caller gives none. Including it in the search
    // means the path must follow it directly, so a longer path that merely ends the same way does
    // not match.
    EXPECT_TRUE(hasErrorContaining(r, std::string("machine: ") + c.message)) << c.json;
  }
}

TEST(MachineFile, ReportsEveryProblemOfAFileAtOnce) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const auto r = loadMachineFile(kMachines + "wrong-fields.json", catalogue);
  EXPECT_EQ(r.status, MachineLoadResult::Status::Invalid);
  EXPECT_FALSE(r.machine);
  // For a file the source in each message is the path exactly as it was passed in.
  const std::string file = kMachines + "wrong-fields.json: ";
  EXPECT_TRUE(hasErrorContaining(r, file + "/Slot/reelHieght: unknown field"));
  EXPECT_TRUE(hasErrorContaining(r, file + "/Slot/numberOfReels: expected a whole number"));
  EXPECT_TRUE(hasErrorContaining(r, file + "/Slot/activeRNG: expected one of"));
  EXPECT_TRUE(hasErrorContaining(r, file + "/Slot/symbolInfo/2/linkPosition: expected one of"));
  EXPECT_TRUE(hasErrorContaining(r, file + "/SlotLines/strokeColor: expected a colour"));
  // Five wrong fields give exactly five errors: none hides another, and none sets off a second
  // complaint.
  EXPECT_EQ(r.errors.size(), 5u);
  // What could be read stays available for reporting, defaults where a field could not.
  ASSERT_TRUE(r.partial);
  EXPECT_EQ(r.partial->slot.symbolFrequencies, (std::vector<int>{10, 8, 6}));
  // This 3 is the default from the empty-object test, kept because the file's own value was
  // refused.
  EXPECT_EQ(r.partial->slot.numberOfReels, 3);
}

TEST(MachineFile, InvalidJsonIsUnreadableWithLineAndColumn) {
  TemplateCatalogue catalogue;
  const auto r = loadMachineFile(kMachines + "not-json.json", catalogue);
  EXPECT_EQ(r.status, MachineLoadResult::Status::Unreadable);
  EXPECT_FALSE(r.machine);
  EXPECT_FALSE(r.partial);
  ASSERT_EQ(r.errors.size(), 1u);
  // The 3 is the line of the error; the column after it is left open.
  EXPECT_TRUE(r.errors[0].starts_with(kMachines + "not-json.json:3:")) << r.errors[0];
  EXPECT_NE(r.errors[0].find("not valid JSON"), std::string::npos) << r.errors[0];

  const auto empty = loadMachineFromString("", catalogue, "inline");
  EXPECT_EQ(empty.status, MachineLoadResult::Status::Unreadable);
  EXPECT_TRUE(hasErrorContaining(empty, "inline:1:1: not valid JSON"));
}

// Texts the JSON parser itself refuses: each is unreadable with one short message, whatever
// its size, and never brings the loader down.
TEST(MachineFile, MalformedTextIsUnreadableWithOneShortMessage) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;  // the start of the one error
  };
  // Long enough that a message quoting the whole token would break the size limit checked at the
  // end of the loop.
  const std::string longText(200000, 'x');
  // Columns count bytes from 1, and text that ends too soon is reported one past its last byte.
  // The unclosed string has 10 bytes up to and including its opening quote plus 200000 more, hence
  // 200011; the cut-off object has 28, hence 29; the nesting has 100000 + 99999 brackets, hence
  // 200000. An offending byte inside the text is reported at its own place, such as column 11 for
  // the byte that is not UTF-8. Number overflows carry no line or column.
  const std::vector<Case> cases{
      {"a number beyond a double", R"({"Slot": {"spinTime": 1e400}})",
       "machine: not valid JSON: number overflow parsing '1e400'"},
      {"a very long unclosed string", "{\"name\": \"" + longText, "machine:1:200011: not valid JSON: syntax error"},
      {"a number of two hundred thousand digits", "{\"credits\": " + std::string(200000, '9') + "}",
       "machine: not valid JSON: number overflow parsing '999"},
      {"an object cut short", R"({"Slot": {"numberOfReels": 3)", "machine:1:29: not valid JSON: syntax error"},
      {"a byte that is not UTF-8", "{\"name\": \"\xff\"}", "machine:1:11: not valid JSON: syntax error"},
      {"nesting a hundred thousand deep", std::string(100000, '[') + std::string(99999, ']'),
       "machine:1:200000: not valid JSON: syntax error"},
      {"text after the object", R"({} {})", "machine:1:4: not valid JSON: syntax error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    const auto r = loadMachineFromString(c.text, catalogue);
    EXPECT_EQ(r.status, MachineLoadResult::Status::Unreadable);
    EXPECT_FALSE(r.machine);
    EXPECT_FALSE(r.partial);
    // An ASSERT, because errors[0] is read next and an empty list would make that undefined.
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_TRUE(r.errors[0].starts_with(c.message)) << r.errors[0];
    // Parser messages can quote the last token read, here up to 200000 characters, so the loader
    // has to shorten them before passing them on.
    EXPECT_LT(r.errors[0].size(), 300u) << "the message quotes too much of the file";
  }
}

TEST(MachineFile, AMissingFileIsUnreadable) {
  TemplateCatalogue catalogue;
  // The second path is the directory itself. On Linux opening a directory for reading can succeed
  // and only the read then fails, so checking the open alone would not catch it.
  for (const std::string& path : {kMachines + "no-such-machine.json", kMachines}) {
    const auto r = loadMachineFile(path, catalogue);
    EXPECT_EQ(r.status, MachineLoadResult::Status::Unreadable) << path;
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_TRUE(r.errors[0].starts_with(path + ": cannot be read")) << r.errors[0];
  }
}

TEST(MachineFile, AFileWithoutANameIsNamedAfterTheFile) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const std::string path = ::testing::TempDir() + "/riverside.json";
  {
    // The file must be closed before it is loaded: fputs may leave the text in the stream's
    // buffer, and the loader would then find an empty file.
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("{\"Slot\": {\"numberOfReels\": 4}}", f);
    std::fclose(f);
  }
  const auto r = loadMachineFile(path, catalogue);
  ASSERT_TRUE(r);
  // The name is the file name without its directory or extension, so riverside.json gives
  // "riverside".
  EXPECT_EQ(r.machine->name, "riverside");
  EXPECT_EQ(r.machine->slot.numberOfReels, 4);
}

}  // namespace
}  // namespace slots
