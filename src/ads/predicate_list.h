#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/callback.h"

namespace BriskoSDK {

/// Conditions that must all hold. One may be added twice, and may change the list while it is
/// asked. Empty ones, and those whose owner is gone, are skipped.
template <class... Args>
class PredicateList {
 public:
  using Predicate = hx::Callback<bool(Args...)>;

  void Add(Predicate predicate) {
    auto next = std::make_shared<Entries>(*_entries);
    next->push_back(std::move(predicate));
    _entries = std::move(next);
  }

  /// Removes one entry that equals `predicate`, if there is one.
  void Remove(const Predicate& predicate) {
    auto next = std::make_shared<Entries>(*_entries);
    if (const auto entry = std::ranges::find(*next, predicate); entry != next->end()) {
      next->erase(entry);
    }
    _entries = std::move(next);
  }

  /// Asks in the order of adding, up to the first that refuses.
  bool AllHold(Args... args) const {
    const auto entries = _entries;
    return std::ranges::all_of(*entries,
                               [&](const Predicate& entry) { return !entry || entry(args...); });
  }

 private:
  using Entries = std::vector<Predicate>;

  // Replaced, never changed, so that asking needs no copy.
  std::shared_ptr<const Entries> _entries = std::make_shared<Entries>();
};

}  // namespace BriskoSDK
