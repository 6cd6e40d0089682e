#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace hx {

namespace detail {
inline constexpr uint32_t kLifetimeSlots = 1u << 20;
extern uint32_t gGenerations[kLifetimeSlots];
inline std::atomic_ref<uint32_t> Generation(uint32_t slot) {
  return std::atomic_ref<uint32_t>(gGenerations[slot]);
}
[[noreturn]] void ThrowDeadReference(bool wasSet);
}  // namespace detail

/// Says whether one `Tracked` thing still exists. May be copied to and tested on any thread.
class Lifetime {
 public:
  constexpr Lifetime() = default;

  bool IsAlive() const {
    return IsSet() && detail::Generation(_slot).load(std::memory_order_relaxed) == _generation;
  }
  /// Whether this ever named something, alive or not.
  bool IsSet() const { return _slot != 0; }
  /// Whether this named something that has gone since.
  bool HasEnded() const { return IsSet() && !IsAlive(); }
  /// Never repeats within a process.
  uint64_t Id() const { return uint64_t{_generation} << 32 | _slot; }

  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

/// Base of everything that a `Ref` can point at or that can own a `Callback`.
/// A copy is a new thing with a lifetime of its own.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  Lifetime GetLifetime() const { return _lifetime; }
  uint64_t InstanceId() const { return _lifetime.Id(); }
  /// False for something that has been destroyed but whose memory is still held.
  bool IsAlive() const { return _lifetime.IsAlive(); }

 protected:
  /// Makes every handle test false now, ahead of the destructor.
  void EndLifetime();

 private:
  Lifetime _lifetime;
};

/// Thrown by the use of an empty or dead `Ref`.
class DeadReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A handle that owns nothing and tests false once its target is destroyed.
/// `T` may be incomplete, or an interface that a `Tracked` class implements.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}

  template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : _target(target), _lifetime(target ? target->GetLifetime() : Lifetime{}) {}

  template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other.GetLifetime()) {}

  /// For a target that is not itself `Tracked` but lives as long as `lifetime`.
  Ref(T* target, Lifetime lifetime) : _target(target), _lifetime(target ? lifetime : Lifetime{}) {}

  explicit operator bool() const { return _lifetime.IsAlive(); }

  /// The target, or null. Do not keep the pointer past the current frame.
  T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_lifetime.IsAlive()) detail::ThrowDeadReference(_lifetime.IsSet());
    return _target;
  }

  /// The same target as a `U`, or an empty handle when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()), _lifetime);
  }

  Lifetime GetLifetime() const { return _lifetime; }

  /// Dead and empty handles are all equal to one another and to null.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* _target = nullptr;
  Lifetime _lifetime;
};

template <std::derived_from<Tracked> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace hx
