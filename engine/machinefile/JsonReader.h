#pragma once
// Reads typed values out of a JSON document and collects one message per problem, each naming
// the source, the JSON path and what was expected. Nothing is thrown: a caller reads everything
// it knows, then looks at errors() to decide whether the result may be used.
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/machine/SlotEnums.h"

namespace slots {

class JsonReader {
 public:
  using json = nlohmann::json;
  using Pointer = json::json_pointer;

  explicit JsonReader(std::string source) : source_(std::move(source)) {}

  // Parses text. Invalid JSON gives nullopt and one error with its line and column; a key
  // repeated within one object is an error too (the later value would silently win).
  std::optional<json> parse(std::string_view text);

  const std::string& source() const { return source_; }
  const std::vector<std::string>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }

  // "<source>: <path>: <message>"
  void error(const Pointer& at, std::string_view message);
  // "... expected <what>, found <a description of found>"
  void expected(const Pointer& at, std::string_view what, const json& found);

  void read(const json& value, const Pointer& at, bool& out);
  void read(const json& value, const Pointer& at, int& out);
  void read(const json& value, const Pointer& at, float& out);
  void read(const json& value, const Pointer& at, double& out);
  void read(const json& value, const Pointer& at, std::string& out);
  // A colour: [r, g, b, a], each 0 .. 1.
  void read(const json& value, const Pointer& at, glm::vec4& out);

  // An enumeration of the machine, by name.
  template <class E>
    requires requires { EnumNames<E>::entries; }
  void read(const json& value, const Pointer& at, E& out) {
    if (value.is_string()) {
      if (auto v = enumFromName<E>(value.get_ref<const std::string&>())) {
        out = *v;
        return;
      }
    }
    expected(at, "one of " + enumNameList<E>(), value);
  }

  // A JSON array, each element read by element(value, path, T&) into a fresh T.
  template <class T, class ReadElement>
  void readList(const json& value, const Pointer& at, std::vector<T>& out, ReadElement&& element) {
    if (!value.is_array()) {
      expected(at, "an array", value);
      return;
    }
    out.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
      T item{};
      element(value[i], at / i, item);
      out.push_back(std::move(item));
    }
  }

  // The members of one JSON object. take() hands out each member the caller knows; finish()
  // reports every member nobody asked for as an unknown field.
  class Members {
   public:
    const json* take(std::string_view key);
    Pointer path(std::string_view key) const { return at_ / std::string(key); }
    void finish();

   private:
    friend class JsonReader;
    Members(JsonReader& reader, const json& object, Pointer at)
        : reader_(&reader), object_(&object), at_(std::move(at)) {}
    JsonReader* reader_;
    const json* object_;
    Pointer at_;
    std::set<std::string, std::less<>> known_;
  };

  // nullopt (and an error) when value is not an object; what says what it should have been.
  std::optional<Members> members(const json& value, const Pointer& at, std::string_view what);

  static std::string describe(const json& value);

 private:
  std::string source_;
  std::vector<std::string> errors_;
};

}  // namespace slots
