/*
 * Turns script text into a list of commands and a list of errors. Script::parse cuts the text into
 * numbered lines for parseLine, which takes the first word and picks the path: a force line goes
 * to parseForce as raw text, the others through tokenize to LineParser. The helpers return either
 * their result or a message, and parseLine adds the line number to a message. A bad line does not
 * stop the parse, so one pass gathers the errors of the whole script.
 */
#include "app/run/Script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/machinefile/JsonDepth.h"

namespace velmora {
namespace {

using Kind = ScriptCommand::Kind;

constexpr double kMaxWaitSeconds = 3600.0;
// A hundred years: far beyond any timer the game keeps, far below overflowing a tick count.
constexpr double kMaxClockTicks = 100.0 * 366 * static_cast<double>(platform::kTicksPerDay);

// The quoted flag lets expect-pref tell the text "5" from the integer 5 once the quotes are gone.
struct Token {
  std::string text;
  bool quoted = false;
};

// Unlike std::isspace, this does not depend on the locale and accepts negative char values, which
// bytes of UTF-8 text can be.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Returns a view into the same text, so it is valid only while that text is. It also removes the
// '\r' that Windows line ends leave after the cut at '\n'.
std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::string quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Words and quoted texts, up to a '#' outside quotes. Returns what is wrong on failure.
std::variant<std::vector<Token>, std::string> tokenize(std::string_view s) {
  // For example, Title "a # b" # note gives two tokens, Title and the quoted text a # b; the rest
  // is a comment.
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < s.size()) {
    if (isSpace(s[i])) {
      ++i;
      continue;
    }
    if (s[i] == '#') break;
    Token t;
    // A quote opens a text only at the start of a token; inside a word, as in a"b, it is an
    // ordinary character. An empty pair of quotes still gives a token, with empty text.
    if (s[i] == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < s.size()) {
        const char c = s[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          t.text += c;
          continue;
        }
        // A backslash at the very end leaves closed false, so the line is reported as an unclosed
        // text.
        if (i >= s.size()) break;
        const char e = s[i++];
        switch (e) {
          case 'n': t.text += '\n'; break;
          case 't': t.text += '\t'; break;
          case '"': t.text += '"'; break;
          case '\\': t.text += '\\'; break;
          default: return std::string("unknown escape \\") + e + " in a quoted text (use \\n, \\t, \\\" or \\\\)";
        }
      }
      if (!closed) return std::string("a quoted text is not closed with \"");
      // Refuses "a"b instead of splitting it into two tokens; a comment may follow the quote
      // directly.
      if (i < s.size() && !isSpace(s[i]) && s[i] != '#') return std::string("a quoted text must be followed by a space");
    } else {
      while (i < s.size() && !isSpace(s[i]) && s[i] != '#') t.text += s[i++];
    }
    tokens.push_back(std::move(t));
  }
  return tokens;
}

// The whole text must be the number: 12x is refused, not read as 12.
template <class T>
std::optional<T> parseNumber(std::string_view s) {
  // One leading plus is dropped because std::from_chars does not accept it. A second is refused
  // here, since strtod would take it.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') return std::nullopt;
  T value{};
  if constexpr (std::is_floating_point_v<T>) {
    // Not std::from_chars: the browser build's standard library has it for integers only.
    // strtod on decimal digits, sign, point and exponent takes what from_chars would (no
    // hexadecimal, no spaces, no words); the game never changes the C locale.
    if (s.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    // strtod needs a terminating zero, which a view does not promise, hence the copy.
    const std::string text(s);
    char* end = nullptr;
    value = static_cast<T>(std::strtod(text.c_str(), &end));
    // The end check refuses 1e, where strtod stops after the 1; the finite check refuses 1e999,
    // which overflows to infinity.
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  } else {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A value that does not fit the type sets ec, so 3000000000 is refused for a 32-bit integer.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  }
  return value;
}

// Builds the command of one line, or says what is wrong with it.
class LineParser {
 public:
  // The command starts with just its line number. Each method below checks the argument count
  // before it indexes args_, fills the fields its command uses, and sets the kind last through
  // done. On an error the half-filled command is dropped and the message returned.
  LineParser(int line, std::string word, std::vector<Token> args)
      : word_(std::move(word)), args_(std::move(args)) {
    cmd_.line = line;
  }

  std::variant<ScriptCommand, std::string> parse() {
    if (word_ == "wait") return wait();
    if (word_ == "tap") return tap();
    if (word_ == "toggle") return toggle();
    // The commands that take a single name share named, which stores the name without checking
    // that such a key, scene or file exists.
    if (word_ == "key") return named(Kind::Key, "key takes a key name (Space, Return, Escape, ...)");
    if (word_ == "ads") return ads();
    if (word_ == "clock") return clock();
    if (word_ == "expect") return expect();
    if (word_ == "expect-count") return expectCount();
    if (word_ == "expect-scene") return named(Kind::ExpectScene, "expect-scene takes a scene name");
    if (word_ == "expect-pref") return expectPref();
    if (word_ == "expect-audio") return expectAudio();
    if (word_ == "dump") return named(Kind::Dump, "dump takes a file name");
    return "unknown command " + quote(word_) +
           " (expected wait, tap, key, toggle, ads, clock, force, expect, expect-count, expect-scene, expect-pref, "
           "expect-audio or dump)";
  }

 private:
  using Result = std::variant<ScriptCommand, std::string>;

  // Whether the line has between least and most arguments.
  bool count(std::size_t least, std::size_t most) const {
    return args_.size() >= least && args_.size() <= most;
  }
  Result done(Kind kind) {
    cmd_.kind = kind;
    return cmd_;
  }

  Result wait() {
    const std::string usage = "wait takes a number of seconds from 0 to 3600";
    if (!count(1, 1)) return usage;
    const auto s = parseNumber<double>(args_[0].text);
    if (!s || *s < 0.0 || *s > kMaxWaitSeconds) return usage + ", not " + quote(args_[0].text);
    cmd_.seconds = *s;
    return done(Kind::Wait);
  }

  Result tap() {
    const std::string usage = "tap takes a button handler and an optional integer argument";
    if (!count(1, 2)) return usage;
    cmd_.name = args_[0].text;
    if (args_.size() == 2) {
      // tap CLICK_Shoot 2 stores the handler and the argument apart; with the handler alone, the
      // argument is not touched.
      cmd_.argument = parseNumber<int>(args_[1].text);
      if (!cmd_.argument) return usage + ", not " + quote(args_[1].text);
    }
    return done(Kind::Tap);
  }

  // Empty means neither word matched. Callers must test whether there is a value, not the value
  // itself, or "off" would look like an error.
  std::optional<bool> choice(const Token& t, const char* yes, const char* no) const {
    if (t.text == yes) return true;
    if (t.text == no) return false;
    return std::nullopt;
  }

  Result toggle() {
    const std::string usage = "toggle takes a toggle handler and on or off";
    if (!count(2, 2)) return usage;
    cmd_.name = args_[0].text;
    const auto on = choice(args_[1], "on", "off");
    if (!on) return usage + ", not " + quote(args_[1].text);
    cmd_.on = *on;
    return done(Kind::Toggle);
  }

  Result ads() {
    const std::string usage = "ads takes ready, unready, or next followed by finished, skipped or failed";
    if (args_.empty()) return usage;
    // The condition holds for unready too, since it tests only that one of the two words was
    // found.
    if (const auto ready = choice(args_[0], "ready", "unready")) {
      if (args_.size() != 1) return usage;
      cmd_.on = *ready;
      return done(Kind::AdsReady);
    }
    if (args_[0].text != "next" || args_.size() != 2) return usage;
    const std::string& r = args_[1].text;
    if (r == "finished") {
      cmd_.adResult = platform::AdResult::Finished;
    } else if (r == "skipped") {
      cmd_.adResult = platform::AdResult::Skipped;
    } else if (r == "failed") {
      cmd_.adResult = platform::AdResult::Failed;
    } else {
      return "ads next takes finished, skipped or failed, not " + quote(r);
    }
    return done(Kind::AdsNext);
  }

  // For -90m the sign is '-', the unit is minutes and the middle, 90, is the amount; the sign is
  // applied only at the end. Three characters are the least that can hold sign, digit and unit.
  Result clock() {
    const std::string usage = "clock takes a signed amount of hours, minutes or seconds (+20h, -90m, +30s)";
    if (!count(1, 1)) return usage;
    std::string_view t = args_[0].text;
    if (t.size() < 3 || (t.front() != '+' && t.front() != '-')) return usage + ", not " + quote(t);
    const char unit = t.back();
    const platform::Ticks perUnit = unit == 'h'   ? platform::kTicksPerHour
                                    : unit == 'm' ? platform::kTicksPerMinute
                                    : unit == 's' ? platform::kTicksPerSecond
                                                  : 0;
    // An unknown unit gives 0 ticks, which skips the number and leads to the usage message.
    const auto amount = perUnit ? parseNumber<double>(t.substr(1, t.size() - 2)) : std::nullopt;
    // parseNumber would accept a sign of its own, so +-5h has to be refused here.
    if (!amount || t[1] == '+' || t[1] == '-') return usage + ", not " + quote(t);
    const double ticks = *amount * static_cast<double>(perUnit);
    // The amount cannot be negative at this point, so one comparison limits moves in both
    // directions and keeps the rounding below within range.
    if (ticks > kMaxClockTicks) return "clock moves at most a hundred years, not " + quote(t);
    // Fractions are allowed and rounded to the nearest tick: +1.5h moves the clock by 90 minutes.
    cmd_.clockDelta = static_cast<platform::Ticks>(std::llround(t.front() == '-' ? -ticks : ticks));
    return done(Kind::Clock);
  }

  Result expect() {
    const std::string usage = "expect takes a label name and its text in quotes";
    if (!count(2, 2)) return usage;
    cmd_.name = args_[0].text;
    // The text arrives with its quotes removed and escapes resolved. Quotes are needed when it is
    // empty or holds a space or a '#'.
    cmd_.text = args_[1].text;
    return done(Kind::Expect);
  }

  Result expectCount() {
    const std::string usage = "expect-count takes a label name and a count";
    if (!count(2, 2)) return usage;
    cmd_.name = args_[0].text;
    cmd_.argument = parseNumber<int>(args_[1].text);
    // Zero is a valid count; only negative numbers are refused.
    if (!cmd_.argument || *cmd_.argument < 0) return usage + ", not " + quote(args_[1].text);
    return done(Kind::ExpectCount);
  }

  Result named(Kind kind, const char* usage) {
    if (!count(1, 1)) return std::string(usage);
    cmd_.name = args_[0].text;
    return done(kind);
  }

  Result expectPref() {
    const std::string usage = "expect-pref takes a key and an integer, a text in quotes or absent";
    if (!count(2, 2)) return usage;
    cmd_.name = args_[0].text;
    const Token& v = args_[1];
    // Three cases: "5" in quotes is stored as a text, a bare 5 as an integer, and a bare absent
    // leaves pref as it was. Testing the quotes first keeps the quoted text "absent" usable as a
    // value.
    if (v.quoted) {
      cmd_.pref = v.text;
    } else if (v.text != "absent") {
      const auto i = parseNumber<std::int32_t>(v.text);
      if (!i) return usage + ", not " + quote(v.text);
      cmd_.pref = *i;
    }
    return done(Kind::ExpectPref);
  }

  Result expectAudio() {
    const std::string usage = "expect-audio takes a clip and playing or stopped";
    if (!count(2, 2)) return usage;
    cmd_.name = args_[0].text;
    const auto playing = choice(args_[1], "playing", "stopped");
    if (!playing) return usage + ", not " + quote(args_[1].text);
    cmd_.on = *playing;
    return done(Kind::ExpectAudio);
  }

  std::string word_;
  std::vector<Token> args_;
  ScriptCommand cmd_;
};

// The grid of a force line: a non-empty list of reels, each a non-empty list of integers, all
// reels of the same height. The machine checks that it has that many reels and rows.
std::variant<ScriptCommand, std::string> parseForce(int line, std::string_view rest) {
  const std::string usage =
      "force takes a grid of symbol indices, reel by reel, such as [[0,1,2],[3,4,5]]";
  // A valid grid holds no texts, so the first '#' must start a comment. Without one, substr takes
  // the whole rest.
  const std::size_t hash = rest.find('#');
  rest = trim(rest.substr(0, hash));
  if (rest.empty()) return usage;
  // Measured before parsing, so a deeply nested text is refused without being built.
  if (const std::size_t depth = slots::jsonNestingDepth(rest); depth > 2) {
    return usage + "; this one nests lists " + std::to_string(depth) + " deep, not 2";
  }
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
  // turns into a message.
  const nlohmann::json j = nlohmann::json::parse(rest, nullptr, false);
  if (j.is_discarded()) return usage + "; this one is not valid JSON";
  if (!j.is_array() || j.empty()) return usage + "; this one is not a list of reels";
  ScriptCommand cmd;
  cmd.kind = Kind::Force;
  cmd.line = line;
  for (std::size_t r = 0; r < j.size(); ++r) {
    const nlohmann::json& reel = j[r];
    if (!reel.is_array() || reel.empty()) return usage + "; reel " + std::to_string(r) + " is not a list of symbols";
    // Reel 0 sets the height: [[0,1,2],[3,4]] fails at reel 1, which has 2 rows against 3.
    if (r > 0 && reel.size() != j[0].size()) {
      return "force: every reel needs the same number of rows; reel " + std::to_string(r) + " has " +
             std::to_string(reel.size()) + ", reel 0 has " + std::to_string(j[0].size());
    }
    std::vector<int>& cells = cmd.grid.emplace_back();
    for (const nlohmann::json& cell : reel) {
      // JSON keeps 1.0 as a floating-point number, so it is refused, as is "1" in quotes.
      if (!cell.is_number_integer() || cell.get<std::int64_t>() > std::numeric_limits<int>::max() ||
          cell.get<std::int64_t>() < std::numeric_limits<int>::min()) {
        return usage + "; reel " + std::to_string(r) + " holds " + quote(cell.dump()) + ", not a symbol index";
      }
      cells.push_back(cell.get<int>());
    }
  }
  return cmd;
}

}  // namespace

std::variant<std::monostate, ScriptCommand, ScriptError> Script::parseLine(std::string_view text,
                                                                          int number) {
  std::string_view s = trim(text);
  // A blank or comment line is neither a command nor an error, which the empty alternative
  // expresses.
  if (s.empty() || s.front() == '#') return std::monostate{};
  std::size_t end = 0;
  while (end < s.size() && !isSpace(s[end]) && s[end] != '#') ++end;
  const std::string word(s.substr(0, end));
  const std::string_view rest = s.substr(end);

  std::variant<ScriptCommand, std::string> parsed;
  if (word == "force") {
    // The grid skips tokenize because spaces are allowed inside it: [[0, 1], [2, 3]] would fall
    // apart into words.
    parsed = parseForce(number, rest);
  } else {
    auto tokens = tokenize(rest);
    // Quoting is checked before the command word, so an unknown command with an unclosed text
    // reports the text.
    if (auto* problem = std::get_if<std::string>(&tokens)) return ScriptError{number, *problem};
    parsed = LineParser(number, word, std::move(std::get<std::vector<Token>>(tokens))).parse();
  }
  if (auto* problem = std::get_if<std::string>(&parsed)) return ScriptError{number, *problem};
  return std::get<ScriptCommand>(std::move(parsed));
}

Script Script::parse(std::string_view text) {
  Script script;
  int number = 0;
  std::size_t pos = 0;
  // pos may equal the size: after a final '\n', or for an empty text, one last empty line is
  // parsed and the loop breaks.
  while (pos <= text.size()) {
    const std::size_t nl = text.find('\n', pos);
    // Numbers start at 1 and count blank lines too, so they match those in an editor. On the last
    // line npos serves as the length and takes everything that remains.
    auto parsed = parseLine(text.substr(pos, nl == std::string_view::npos ? nl : nl - pos), ++number);
    if (auto* cmd = std::get_if<ScriptCommand>(&parsed)) script.commands.push_back(std::move(*cmd));
    if (auto* err = std::get_if<ScriptError>(&parsed)) script.errors.push_back(std::move(*err));
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return script;
}

}  // namespace velmora
