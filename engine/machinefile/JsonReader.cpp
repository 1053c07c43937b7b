#include "engine/machinefile/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/services/EditDistance.h"

namespace slots {

namespace {

// Where the parser stands: one frame per open object or array, so that a repeated key can be
// reported with its path.
struct OpenContainer {
  bool isObject;
  std::set<std::string> keys;
  std::string key;          // object: the member being read
  std::size_t elements = 0;  // array: elements begun so far
};

JsonReader::Pointer pathOf(const std::vector<OpenContainer>& open) {
  JsonReader::Pointer p;
  for (const auto& c : open) {
    // Every open container but the innermost is a parent, so it has a current key or element.
    if (c.isObject) {
      p /= c.key;
    } else if (c.elements > 0) {
      p /= c.elements - 1;
    }
  }
  return p;
}

// The digits at the front of s, taken off it; empty when there are none.
std::string_view takeDigits(std::string_view& s) {
  std::size_t n = 0;
  while (n < s.size() && s[n] >= '0' && s[n] <= '9') ++n;
  const std::string_view digits = s.substr(0, n);
  s.remove_prefix(n);
  return digits;
}

// ":L:C: not valid JSON: why" from the parser's "[json.exception.parse_error.101] parse error at
// line L, column C: why", or ": not valid JSON: why" for a failure without a position (a number
// beyond a double). The text can quote a token as long as the file, so it is read by hand
// (std::regex recurses per character and overflows the stack on such a token) and cut short.
std::string notJson(std::string_view what) {
  constexpr std::size_t kMaxWhy = 200;
  if (what.starts_with("[json.exception.")) {
    if (const std::size_t close = what.find("] "); close != std::string_view::npos) what.remove_prefix(close + 2);
  }
  std::string position;
  if (const std::size_t at = what.find("at line "); at != std::string_view::npos) {
    std::string_view rest = what.substr(at + 8);
    const std::string_view line = takeDigits(rest);
    if (!line.empty() && rest.starts_with(", column ")) {
      rest.remove_prefix(9);
      const std::string_view column = takeDigits(rest);
      if (!column.empty() && rest.starts_with(": ")) {
        position = ":" + std::string(line) + ":" + std::string(column);
        what = rest.substr(2);
      }
    }
  }
  if (what.size() <= kMaxWhy) return position + ": not valid JSON: " + std::string(what);
  std::size_t cut = kMaxWhy;
  while (cut > 0 && (static_cast<unsigned char>(what[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
  return position + ": not valid JSON: " + std::string(what.substr(0, cut)) + "...";
}

}  // namespace

std::optional<JsonReader::json> JsonReader::parse(std::string_view text) {
  std::vector<OpenContainer> open;
  std::vector<Pointer> repeated;
  auto track = [&](int, json::parse_event_t event, json& parsed) {
    auto beginElement = [&] {
      if (!open.empty() && !open.back().isObject) ++open.back().elements;
    };
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        beginElement();
        open.push_back({event == json::parse_event_t::object_start, {}, {}, 0});
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        open.pop_back();
        break;
      case json::parse_event_t::key: {
        auto& object = open.back();
        object.key = parsed.get<std::string>();
        if (!object.keys.insert(object.key).second) repeated.push_back(pathOf(open));
        break;
      }
      case json::parse_event_t::value:
        beginElement();
        break;
    }
    return true;
  };
  try {
    json doc = json::parse(text.begin(), text.end(), track);
    for (const auto& at : repeated) error(at, "field appears more than once in its object");
    return doc;
  } catch (const json::exception& e) {
    errors_.push_back(source_ + notJson(e.what()));
    return std::nullopt;
  }
}

void JsonReader::error(const Pointer& at, std::string_view message) {
  const std::string path = at.empty() ? std::string("/") : at.to_string();
  errors_.push_back(source_ + ": " + path + ": " + std::string(message));
}

void JsonReader::expected(const Pointer& at, std::string_view what, const json& found) {
  error(at, "expected " + std::string(what) + ", found " + describe(found));
}

std::string JsonReader::describe(const json& value) {
  switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case json::value_t::string: return "the string " + value.dump();
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return "the number " + value.dump();
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    default: return "a value of another kind";
  }
}

void JsonReader::read(const json& value, const Pointer& at, bool& out) {
  if (value.is_boolean()) {
    out = value.get<bool>();
  } else {
    expected(at, "true or false", value);
  }
}

void JsonReader::read(const json& value, const Pointer& at, int& out) {
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      out = static_cast<int>(v);
      return;
    }
  } else if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      out = static_cast<int>(v);
      return;
    }
  }
  expected(at, "a whole number within the 32-bit range", value);
}

void JsonReader::read(const json& value, const Pointer& at, float& out) {
  if (value.is_number()) {
    const double v = value.get<double>();
    if (std::abs(v) <= static_cast<double>(std::numeric_limits<float>::max())) {
      out = static_cast<float>(v);
      return;
    }
  }
  expected(at, "a number within the range of a float", value);
}

void JsonReader::read(const json& value, const Pointer& at, double& out) {
  if (value.is_number()) {
    out = value.get<double>();
    return;
  }
  expected(at, "a number", value);
}

void JsonReader::read(const json& value, const Pointer& at, std::string& out) {
  if (value.is_string()) {
    out = value.get<std::string>();
  } else {
    expected(at, "a string", value);
  }
}

void JsonReader::read(const json& value, const Pointer& at, glm::vec4& out) {
  const bool shape = value.is_array() && value.size() == 4 &&
                     std::all_of(value.begin(), value.end(), [](const json& c) {
                       return c.is_number() && c.get<double>() >= 0.0 && c.get<double>() <= 1.0;
                     });
  if (!shape) {
    expected(at, "a colour [r, g, b, a] of four numbers from 0 to 1", value);
    return;
  }
  for (int i = 0; i < 4; ++i) out[i] = value[static_cast<std::size_t>(i)].get<float>();
}

std::optional<JsonReader::Members> JsonReader::members(const json& value, const Pointer& at, std::string_view what) {
  if (!value.is_object()) {
    expected(at, what, value);
    return std::nullopt;
  }
  return Members(*this, value, at);
}

const JsonReader::json* JsonReader::Members::take(std::string_view key) {
  known_.emplace(key);
  const auto it = object_->find(key);
  return it == object_->end() ? nullptr : &*it;
}

void JsonReader::Members::finish() {
  for (const auto& item : object_->items()) {
    // A named reference rather than a structured binding: clang 14 (the fuzz build) cannot
    // capture a binding in a lambda.
    const std::string& key = item.key();
    if (known_.contains(key)) continue;
    std::string message = "unknown field";
    const auto nearest = std::min_element(known_.begin(), known_.end(), [&key](const auto& a, const auto& b) {
      return platform::editDistance(key, a) < platform::editDistance(key, b);
    });
    if (nearest != known_.end() && platform::editDistance(key, *nearest) <= std::max<std::size_t>(2, key.size() / 4)) {
      message += " (did you mean \"" + *nearest + "\"?)";
    }
    reader_->error(path(key), message);
  }
}

}  // namespace slots
