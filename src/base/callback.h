#pragma once

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/ref.h"

namespace hx {

namespace detail {

/// What a callback calls: an object and one of its methods, or a free function.
struct CallbackIdentity {
  const void* target = nullptr;
  unsigned char code[2 * sizeof(void*)] = {};

  template <class Code>
  static CallbackIdentity Of(const void* target, Code code) {
    static_assert(sizeof(Code) <= sizeof(CallbackIdentity::code));
    CallbackIdentity identity{target};
    std::memcpy(identity.code, &code, sizeof(Code));
    return identity;
  }
  bool operator==(const CallbackIdentity&) const = default;
};

template <class T>
Lifetime LifetimeOf(const T* target) {
  if constexpr (std::is_base_of_v<Tracked, T>) {
    return target->GetLifetime();
  } else if constexpr (std::is_polymorphic_v<T>) {
    const auto* tracked = dynamic_cast<const Tracked*>(target);
    return tracked ? tracked->GetLifetime() : Lifetime{};
  } else {
    return {};
  }
}

}  // namespace detail

template <class Signature>
class Callback;

/// A function that can be compared and that does nothing once its owner is gone.
///
///     Callback<void(bool)> a{this, &Shop::OnBought};          // equal to any other made so
///     Callback<void(bool)> b{this, [this](bool ok) { ... }};  // equal only to its own copies
///     Callback<void(bool)> c = [](bool ok) { ... };           // no owner: always runs
///
/// Calling an empty or orphaned callback returns a default value. Copies share one closure.
template <class Result, class... Args>
class Callback<Result(Args...)> {
  template <class F>
  static constexpr bool kIsClosure = std::is_class_v<F> && !std::is_same_v<F, Callback> &&
                                     std::is_invocable_r_v<Result, F&, Args...>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires kIsClosure<F>
  Callback(F closure) {
    Bind(std::move(closure), {});
  }

  template <class F>
    requires(std::is_function_v<F> && std::is_invocable_r_v<Result, F*, Args...>)
  Callback(F* function) {
    Bind(function, {});
    _body->identity = detail::CallbackIdentity::Of(nullptr, function);
  }

  /// `owner` must be `Tracked`: that is how its end is noticed.
  template <class F>
    requires(std::is_class_v<F> && std::is_invocable_r_v<Result, F&, Args...>)
  Callback(const Tracked* owner, F closure) {
    Bind(std::move(closure), owner->GetLifetime());
  }

  /// A target that is not `Tracked` must outlive the callback.
  template <class T, class Method>
    requires(std::is_member_function_pointer_v<Method> &&
             std::is_invocable_r_v<Result, Method, T*, Args...>)
  Callback(T* target, Method method) {
    Bind([target, method](Args... args) { return (target->*method)(std::forward<Args>(args)...); },
         detail::LifetimeOf(target));
    _body->identity = detail::CallbackIdentity::Of(target, method);
  }

  /// False when empty, or when the owner has been destroyed.
  explicit operator bool() const { return _body && !_body->owner.HasEnded(); }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    const auto body = _body;  // the call may overwrite this very callback
    return body->Call(std::forward<Args>(args)...);
  }

  /// Empties this callback and returns what it held, for one that must run at most once.
  Callback Take() { return std::exchange(*this, nullptr); }

  bool operator==(const Callback& other) const {
    if (!_body || !other._body) return _body == other._body;
    return _body->identity == other._body->identity && _body->owner == other._body->owner;
  }

 private:
  struct Body {
    virtual ~Body() = default;
    virtual Result Call(Args... args) = 0;
    Lifetime owner;
    detail::CallbackIdentity identity{this};
  };

  template <class F>
  struct BodyOf final : Body {
    explicit BodyOf(F&& f) : function(std::move(f)) {}
    Result Call(Args... args) override {
      return static_cast<Result>(function(std::forward<Args>(args)...));
    }
    F function;
  };

  template <class F>
  void Bind(F function, Lifetime owner) {
    // Through Body's own pointer type, so that each closure does not cost a control-block class.
    _body = std::shared_ptr<Body>(static_cast<Body*>(new BodyOf<F>(std::move(function))));
    _body->owner = owner;
  }

  std::shared_ptr<Body> _body;
};

using Action = Callback<void()>;
using Predicate = Callback<bool()>;

}  // namespace hx
