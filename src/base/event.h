#pragma once

#include <memory>
#include <vector>

#include "base/callback.h"
#include "base/guard.h"

namespace hx {

/// A list of listeners, called in the order in which they were added. Frame thread only.
///
/// The same listener may be added twice. While the event is being raised it may be raised again,
/// changed or destroyed: a listener added meanwhile waits for the next raise, and one removed
/// meanwhile is not called. Listeners whose owner is gone are skipped, and one that throws is
/// logged without keeping the others from running.
template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

  Event() = default;
  /// Listeners belong to the event they joined: a copy starts without any.
  Event(const Event&) {}
  Event& operator=(const Event& other) {
    if (this != &other) Clear();
    return *this;
  }

  /// Returns the token with which a lambda can be removed again.
  Listener Add(Listener listener) {
    if (!listener) return listener;
    auto next = LiveEntries();
    next->push_back(std::make_shared<Listener>(listener));
    _entries = std::move(next);
    return listener;
  }
  /// `Add(this, &Class::Method)` or `Add(this, [this] { ... })`.
  template <class T, class F>
  Listener Add(T* owner, F function) {
    return Add(Listener(owner, std::move(function)));
  }

  /// Removes the latest addition of this listener, if there is one.
  void Remove(const Listener& listener) {
    if (!_entries) return;
    for (auto entry = _entries->rbegin(); entry != _entries->rend(); ++entry) {
      if (**entry == listener) {
        **entry = nullptr;
        return;
      }
    }
  }
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(T* target, Method method) {
    Remove(Listener(target, method));
  }

  void Clear() {
    if (const auto entries = std::exchange(_entries, nullptr)) {
      for (const auto& entry : *entries) *entry = nullptr;
    }
  }

  void Raise(Args... args) const {
    const auto entries = _entries;
    if (!entries) return;
    for (const auto& entry : *entries) {
      Guarded("an event listener", [&] { (*entry)(args...); });
    }
  }

  bool Contains(const Listener& listener) const {
    if (!_entries) return false;
    for (const auto& entry : *_entries) {
      if (*entry && *entry == listener) return true;
    }
    return false;
  }

  /// The listeners as they stand now, in order, for handing them to another event.
  std::vector<Listener> Listeners() const {
    std::vector<Listener> listeners;
    if (_entries) {
      for (const auto& entry : *_entries) {
        if (*entry) listeners.push_back(*entry);
      }
    }
    return listeners;
  }

  size_t Count() const {
    size_t count = 0;
    if (_entries) {
      for (const auto& entry : *_entries) count += *entry ? 1 : 0;
    }
    return count;
  }
  bool IsEmpty() const { return Count() == 0; }

 private:
  using Entries = std::vector<std::shared_ptr<Listener>>;

  std::shared_ptr<Entries> LiveEntries() const {
    auto live = std::make_shared<Entries>();
    if (_entries) {
      for (const auto& entry : *_entries) {
        if (*entry) live->push_back(entry);
      }
    }
    return live;
  }

  // Replaced, never resized, so that a raise can walk it without making a copy.
  std::shared_ptr<const Entries> _entries;
};

}  // namespace hx
