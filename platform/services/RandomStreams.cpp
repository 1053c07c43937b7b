#include "platform/services/RandomStreams.h"

#include <map>
#include <memory>
#include <random>
#include <string>

namespace platform {
namespace {

struct Streams {
  std::uint32_t seed = std::random_device{}();
  std::map<std::string, std::unique_ptr<Random>, std::less<>> byName;
};

Streams& streams() {
  static Streams s;
  return s;
}

// FNV-1a of the name, mixed into the run's seed: streams of one seed differ from each other.
std::uint32_t seedFor(std::uint32_t seed, std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return seed ^ h;
}

}  // namespace

Random& randomStream(std::string_view name) {
  Streams& s = streams();
  auto it = s.byName.find(name);
  if (it == s.byName.end()) {
    it = s.byName.emplace(std::string(name), std::make_unique<Random>(seedFor(s.seed, name))).first;
  }
  return *it->second;
}

void seedRandomStreams(std::uint32_t seed) {
  Streams& s = streams();
  s.seed = seed;
  for (auto& [name, random] : s.byName) random->seed(seedFor(seed, name));
}

}  // namespace platform
