/*
 * Registers the rng subcommand and streams raw 32-bit words from a chosen generator to stdout as
 * bytes. The option callback hands the parsed request to writeRandomWords, which picks a block
 * filler by source name, then repeats fill, byte conversion and write until the count is reached
 * or a write falls short. The generator's state lives inside the filler, so consecutive blocks
 * continue one stream.
 */
#include "tools/RngCommand.h"

#include <csignal>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/random/MersenneTwister.h"
#include "engine/simulation/FastGenerator.h"
#include "platform/services/Random.h"
#include "platform/services/SecureRandom.h"

namespace slotsim {
namespace {

// One block is 16384 words, so a full write hands over 65536 bytes.
constexpr std::size_t kWordsPerBlock = 16384;

// Fills a block of words from the source.
using Fill = std::function<void(std::vector<std::uint32_t>&)>;

// The returned function owns its generator through a shared_ptr, since std::function needs a
// copyable target and copies must go on drawing from the same state. An unknown name gives an
// empty function, which the caller has to test before calling.
Fill sourceNamed(const RngRequest& r) {
  if (r.source == "mt") {
    auto mt = std::make_shared<slots::MersenneTwister>(r.seed);
    return [mt](std::vector<std::uint32_t>& block) {
      for (auto& w : block) w = mt->GenerateUInt32();
    };
  }
  if (r.source == "fast") {
    auto fast = std::make_shared<slots::FastGenerator>(r.seed);
    return [fast](std::vector<std::uint32_t>& block) {
      for (auto& w : block) w = fast->GenerateUInt32();
    };
  }
  if (r.source == "native") {
    auto engine = std::make_shared<platform::Random>(r.seed);
    return [engine](std::vector<std::uint32_t>& block) {
      for (auto& w : block) w = engine->nextU32();
    };
  }
  if (r.source == "crypto") {
    // A block at a time: the same system source RNCrypto opens per draw, without a system
    // call per word. Words are the bytes read little-endian, as RNCrypto reads them.
    return [](std::vector<std::uint32_t>& block) {
      std::vector<std::uint8_t> bytes(block.size() * 4);
      platform::SecureRandom().fill(std::span<std::uint8_t>(bytes));
      for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint32_t>(bytes[4 * i]) | (static_cast<std::uint32_t>(bytes[4 * i + 1]) << 8) |
                   (static_cast<std::uint32_t>(bytes[4 * i + 2]) << 16) |
                   (static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24);
      }
    };
  }
  return nullptr;
}

// Shifting makes the output independent of the host's byte order: 0x01020304 becomes 04 03 02 01.
void littleEndian(const std::vector<std::uint32_t>& words, std::vector<unsigned char>& out) {
  out.resize(words.size() * 4);
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (int b = 0; b < 4; ++b) out[4 * i + static_cast<std::size_t>(b)] = static_cast<unsigned char>(words[i] >> (8 * b));
  }
}

}  // namespace

int writeRandomWords(const RngRequest& request, std::FILE* out) {
  const Fill fill = sourceNamed(request);
  if (!fill) {
    std::fprintf(stderr, "slotsim rng: unknown source \"%s\" (mt, crypto, native or fast)\n", request.source.c_str());
    return 2;
  }
  std::vector<std::uint32_t> block(kWordsPerBlock);
  std::vector<unsigned char> bytes;
  // A count of 40000 goes out as 16384, 16384 and 7232 words; the last block is shrunk so that
  // nothing extra is drawn or written. With a count of 0 the loop ends only on a short write.
  for (std::uint64_t left = request.count; request.count == 0 || left > 0;) {
    if (request.count != 0 && left < block.size()) block.resize(static_cast<std::size_t>(left));
    fill(block);
    littleEndian(block, bytes);
    if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) return 0;  // the reader went away
    // An endless run leaves the counter at 0, as subtracting would wrap the unsigned value.
    if (request.count != 0) left -= block.size();
  }
  std::fflush(out);
  return 0;
}

void addRngCommand(CLI::App& app) {
  // The options write into this object and the callback reads it after this function has returned,
  // so it is shared with the callback.
  auto request = std::make_shared<RngRequest>();
  CLI::App* rng = app.add_subcommand("rng", "Write raw 32-bit outputs of a random source to stdout (for dieharder)");
  rng->add_option("--source", request->source,
                  "mt (the Mersenne Twister), crypto (the secure source), native, or fast (simulate's --rng fast)")
      ->check(CLI::IsMember({"mt", "crypto", "native", "fast"}))
      ->capture_default_str();
  rng->add_option("--seed", request->seed, "Seed of mt, native and fast")->capture_default_str();
  rng->add_option("--count", request->count, "Number of 32-bit words; 0 writes until the reader stops")
      ->capture_default_str();
  rng->callback([request] {
    // A reader that stops early (dieharder has what it needs) ends the run, not an error.
    std::signal(SIGPIPE, SIG_IGN);
    if (const int status = writeRandomWords(*request, stdout); status != 0) throw CLI::RuntimeError(status);
  });
}

}  // namespace slotsim
