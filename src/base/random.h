#pragma once

#include <cstdint>
#include <string>

/// The frame thread's shared generator. Seeded from the system unless `Seed` is called; a seed
/// gives the same numbers on every machine. Not for secrets: see crypto.h.
namespace hx::Random {

void Seed(uint64_t seed);

/// From `from` up to but without `to`, which may be the smaller. Equal ends give `from`.
int Range(int from, int to);
/// Between the two ends, both included, in either order.
float Range(float from, float to);
/// From 0 to 1.
float Value();

}  // namespace hx::Random

namespace hx {

/// A random GUID in its 36-character lower-case form. Never repeats, whatever the seed.
std::string NewGuid();

}  // namespace hx
