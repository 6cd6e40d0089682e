#pragma once

#include "base/event.h"
#include "sdk/util/same_value.h"

namespace BriskoSDK {

/// A value that can be read and watched, but not changed.
template <class T>
class IReactiveProperty {
 public:
  using Subscriber = hx::Callback<void(T)>;

  virtual const T& Value() const = 0;
  /// Does nothing at all for a subscriber that is there already.
  virtual void Subscribe(Subscriber subscriber, bool triggerUponSubscription) = 0;
  virtual void Unsubscribe(const Subscriber& subscriber) = 0;

 protected:
  ~IReactiveProperty() = default;
};

/// A value that announces every real change.
template <class T>
class ReactiveProperty : public IReactiveProperty<T> {
 public:
  using typename IReactiveProperty<T>::Subscriber;

  ReactiveProperty() = default;
  explicit ReactiveProperty(T value) : _value(std::move(value)) {}

  hx::Event<T> OnValueChanged;

  const T& Value() const override { return _value; }
  void SetValue(T value) {
    if (IsSameValue(_value, value)) return;
    _value = std::move(value);
    OnValueChanged.Raise(_value);
  }

  void Subscribe(Subscriber subscriber, bool triggerUponSubscription) override {
    if (OnValueChanged.Contains(subscriber)) return;
    OnValueChanged.Add(subscriber);
    if (triggerUponSubscription) subscriber(_value);
  }
  void Unsubscribe(const Subscriber& subscriber) override { OnValueChanged.Remove(subscriber); }

 private:
  T _value{};
};

}  // namespace BriskoSDK
