#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/random.h"

namespace TarsenSDK::Collections::Extensions {

/// Searches and draws over anything with an index. Elements come back by pointer; null is none.
namespace ListExtensions {

bool IsEmpty(const auto& items) { return std::empty(items); }
bool NotEmpty(const auto& items) { return !std::empty(items); }

auto* FindOrNull(auto& items, auto match) {
  const auto found = std::find_if(std::begin(items), std::end(items), match);
  return found == std::end(items) ? nullptr : &*found;
}

/// The first match, or without one the last element.
auto* FindOrLast(auto& items, auto match) {
  auto* found = FindOrNull(items, match);
  return found || IsEmpty(items) ? found : &items[std::size(items) - 1];
}

auto* PickRandomOrNull(auto& items) {
  return IsEmpty(items) ? nullptr
                        : &items[hx::Random::Range(0, static_cast<int>(std::size(items)))];
}

void Shuffle(auto& items) {
  const int count = static_cast<int>(std::size(items));
  if (count < 2) return;
  for (int i = 0; i < count; ++i) std::swap(items[i], items[hx::Random::Range(i, count)]);
}

}  // namespace ListExtensions

namespace ArrayExtensions = ListExtensions;

}  // namespace TarsenSDK::Collections::Extensions
