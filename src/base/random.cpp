#include "base/random.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "base/crypto.h"

namespace hx {
namespace {

// The standard fixes this generator's output, but not that of its distributions, so none is used.
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int from, int to) {
  if (from == to) return from;
  const auto width = static_cast<uint64_t>(std::abs(int64_t{to} - from));
  const auto steps = static_cast<int64_t>(Generator()() % width);
  return static_cast<int>(from < to ? from + steps : from - steps);
}

float Random::Range(float from, float to) {
  return std::clamp(from + (to - from) * Value(), std::min(from, to), std::max(from, to));
}

float Random::Value() {
  constexpr uint32_t kLargest = (1u << 24) - 1;
  return static_cast<float>(Generator()() & kLargest) / kLargest;
}

std::string NewGuid() {
  std::string bytes = Crypto::RandomBytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
  std::string text = Crypto::ToHex(bytes);
  for (const size_t at : {8, 13, 18, 23}) text.insert(at, "-");
  return text;
}

}  // namespace hx
