#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/callback.h"

namespace TarsenSDK {

/// One of a channel's lists: its entries are called from the last added to the first.
///
/// A call may change the list or walk it again. An entry added meanwhile waits for the next walk,
/// a removed one is not called, and none is called twice. A failure ends the walk and passes on.
template <class... Args>
class SubscriberList {
 public:
  using Subscriber = hx::Callback<void(Args...)>;

  /// Appends, whether or not an equal entry is there.
  void Add(Subscriber subscriber) {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.subscriber; });
    if (subscriber) _entries.push_back({_nextSerial++, std::move(subscriber)});
  }
  void AddOnce(Subscriber subscriber) {
    if (Find(subscriber) == _entries.end()) Add(std::move(subscriber));
  }
  /// Takes out the first equal entry, if there is one.
  void Remove(const Subscriber& subscriber) {
    if (const auto entry = Find(subscriber); entry != _entries.end()) _entries.erase(entry);
  }
  void Clear() { _entries.clear(); }

  void CallNewestFirst(Args... args) const {
    // Positions shift when a call removes entries; serial numbers do not.
    for (uint64_t below = _nextSerial;;) {
      const auto done = std::partition_point(_entries.begin(), _entries.end(),
                                             [=](const Entry& e) { return e.serial < below; });
      if (done == _entries.begin()) return;
      const Entry next = done[-1];
      below = next.serial;
      next.subscriber(args...);
    }
  }

 private:
  struct Entry {
    uint64_t serial;
    Subscriber subscriber;
  };

  auto Find(const Subscriber& subscriber) const {
    return std::find_if(_entries.begin(), _entries.end(),
                        [&](const Entry& entry) { return entry.subscriber == subscriber; });
  }

  std::vector<Entry> _entries;
  uint64_t _nextSerial = 0;
};

}  // namespace TarsenSDK
