/*
 * Implements a typed, observable value and the untyped view of it that tools use. SetBaseValue,
 * ResetToDefaultValue and the integer counters all end in `SetValue(T)`, which refuses, clamps,
 * stores, compares with the last value set and only then raises. Raise runs the inherited channel
 * first and then hands the value to `_event`. OnLoad belongs ahead of the first set, because it
 * lines up the value used for comparison with the loaded one.
 */
#pragma once

#include <any>
#include <typeinfo>

#include "base/numbers.h"
#include "studio/channels/game_event.h"
#include "studio/channels/reference.h"
#include "studio/channels/response_event.h"
#include "studio/channels/value_rules.h"

namespace TarsenSDK {

/// Any variable, for tools that do not know the type of its value.
template <>
class BaseVariable<void> : public GameEventBase<> {
 public:
  // Whether clamping is switched on; it takes effect in a set only if `Clampable`, which depends
  // on the value's type, is true as well.
  virtual bool IsClamped() const = 0;
  virtual bool Clampable() const = 0;
  virtual bool ReadOnly() const = 0;
  virtual const std::type_info& Type() const = 0;
  virtual const std::type_info& ReferenceType() const = 0;
  /// Empty for an empty reference.
  virtual std::any BaseValue() const = 0;
  /// Throws `std::bad_any_cast` for a value of another type, and changes nothing.
  virtual void SetBaseValue(const std::any& value) = 0;
  virtual bool UseDefaultValue() const = 0;

 protected:
  void LogRefusedSet() const;
};

/// A shared asset that holds one value and is raised, as a channel, whenever a set changes it.
template <class T>
class BaseVariable : public BaseVariable<> {
 public:
  using GameEventBase<>::AddListener;
  using GameEventBase<>::RemoveListener;

  // Refers to the live value, so a reference that is kept shows later sets; copy it to hold on to
  // the present one.
  const T& Value() const { return _value; }
  operator T() const { return _value; }

  /// Returns the value as it was stored, after clamping; the current one when the set is refused.
  T SetValue(T newValue) {
    if (_readOnly) {
      RaiseReadonlyWarning();
      return _value;
    }
    // Clamping comes before the comparison. With bounds 0 and 10 and a current value of 10,
    // setting 15 gives 10 again, and nothing is raised.
    if (Clampable() && IsClamped()) newValue = ClampValue(newValue);
    _value = newValue;
    // `_value` is already overwritten here, so the comparison needs `_oldValue`. A direct write to
    // the public `_value` raises nothing by itself, but it does not update `_oldValue` either.
    const bool changed = !AreValuesEqual(newValue, _oldValue);
    _oldValue = newValue;  // ahead of the raise: a listener may write this very value back
    if (changed) Raise();
    // A listener may have set another value during the raise; the result is still what this call
    // stored.
    return newValue;
  }
  T SetValue(const BaseVariable<T>& other) { return SetValue(other.Value()); }

  const T& DefaultValue() const { return _defaultValue; }
  void SetDefaultValue(T value) { _defaultValue = std::move(value); }
  // An ordinary set: it is refused when read-only, clamped when clamping is on, and raises if the
  // value changes.
  void ResetToDefaultValue() { SetValue(_defaultValue); }

  T MinClampValue() const { return Clampable() ? _minClampedValue : ZeroValue<T>(); }
  T MaxClampValue() const { return Clampable() ? _maxClampedValue : ZeroValue<T>(); }
  virtual T ClampValue(T value) const {
    // OrdersBelow accepts number types only, so for others this block must not be compiled, and
    // the value passes through. With bounds 0 and 10, -3 gives 0 and 15 gives 10; NaN orders below
    // every number and gives 0. `_isClamped` is not looked at here; SetValue does that.
    if constexpr (ClampablePayload<T>) {
      if (OrdersBelow(value, MinClampValue())) return MinClampValue();
      if (OrdersBelow(MaxClampValue(), value)) return MaxClampValue();
    }
    return value;
  }
  virtual bool AreValuesEqual(const T& a, const T& b) const { return SameValue(a, b); }

  void RaiseReadonlyWarning() const {
    if (_readOnly && _raiseWarning) LogRefusedSet();
  }

  /// These get the new value, after the channel's own listeners and callbacks.
  void AddListener(hx::Callback<void(T)> callback) { _event.AddListener(std::move(callback)); }
  void RemoveListener(const hx::Callback<void(T)>& callback) { _event.RemoveListener(callback); }
  void Raise() override {
    GameEventBase<>::Raise();
    // The value is read after the channel has run. If a channel listener turns a new 5 into 7,
    // `_event` gets 7 from the inner raise and 7 again from this one, never 5.
    _event.Invoke(Value());
  }
  void RemoveAll() override {
    GameEventBase<>::RemoveAll();
    // Calls that content bound to `_event` stay and go on receiving changes.
    _event.RemoveAllListeners();
  }

  bool IsClamped() const override { return _isClamped; }
  bool Clampable() const override { return ClampablePayload<T>; }
  bool ReadOnly() const override { return _readOnly; }
  bool UseDefaultValue() const override { return _useDefaultValue; }
  const std::type_info& Type() const override { return typeid(T); }
  const std::type_info& ReferenceType() const override {
    return typeid(References::BaseReference<T>);
  }
  std::any BaseValue() const override {
    if constexpr (ReferencePayload<T>) {
      // An `any` that held a null reference would still report having a value, so an empty one is
      // returned instead.
      if (!_value) return {};
    }
    return _value;
  }
  void SetBaseValue(const std::any& value) override {
    // The cast finishes before SetValue starts, which is why a failed one changes nothing. It
    // wants the exact type: an `int64_t` does not fit an `int32_t` variable. An empty `any` clears
    // a reference but throws for other types.
    SetValue(ReferencePayload<T> && !value.has_value() ? T{} : std::any_cast<T>(value));
  }
  std::string ToString() const override { return ValueText(_value); }

  void OnLoad() override {
    // Must come before the reset, which then raises only if the default differs from the loaded
    // value: loaded 3 with default 3 is silent, with default 5 it raises.
    _oldValue = _value;
    if (UseDefaultValue()) ResetToDefaultValue();
  }

  T _value{};
  bool _readOnly = false;
  bool _useDefaultValue = false;
  bool _raiseWarning = true;
  bool _isClamped = false;
  T _minClampedValue{};
  T _maxClampedValue{};
  T _defaultValue{};
  BasicResponseEvent<T> _event;

 private:
  // The value of the last accepted set or of loading; SetValue measures a change against it.
  T _oldValue{};
};

/// Counts with wrap-around, then clamps.
class IntVariable : public BaseVariable<int32_t> {
 public:
  // With bounds 0 and 100 switched on, a wrapped result is clamped like any other: adding
  // 2147483647 to 100 wraps to a negative number and stores 0.
  void Inc(int32_t amount) { SetValue(hx::WrappingAdd(Value(), amount)); }
  // Subtracts directly instead of adding `-amount`, because the lowest `int32_t` has no positive
  // counterpart.
  void Dec(int32_t amount) { SetValue(hx::WrappingSubtract(Value(), amount)); }
};

/// Tells tools that it is read-only; sets are still refused only by `_readOnly`.
class SceneVariable : public BaseVariable<SceneValue> {
 public:
  bool ReadOnly() const override { return true; }
};

using BoolVariable = BaseVariable<bool>;
using ByteVariable = BaseVariable<uint8_t>;
using SByteVariable = BaseVariable<int8_t>;
using ShortVariable = BaseVariable<int16_t>;
using UShortVariable = BaseVariable<uint16_t>;
using UIntVariable = BaseVariable<uint32_t>;
using LongVariable = BaseVariable<int64_t>;
using ULongVariable = BaseVariable<uint64_t>;
using FloatVariable = BaseVariable<float>;
using DoubleVariable = BaseVariable<double>;
using CharVariable = BaseVariable<char16_t>;
using StringVariable = BaseVariable<std::string>;
using Vector2Variable = BaseVariable<hx::Vec2>;
using Vector3Variable = BaseVariable<hx::Vec3>;
using Vector4Variable = BaseVariable<hx::Vec4>;
using QuaternionVariable = BaseVariable<hx::Quat>;
using AudioClipVariable = BaseVariable<AudioClipValue>;
using SceneObjectVariable = BaseVariable<SceneObjectValue>;
using ObjectVariable = BaseVariable<ObjectValue>;
using ColorVariable = BaseVariable<hx::Color>;
using Color32Variable = BaseVariable<Color32>;
using LayerMaskVariable = BaseVariable<LayerMask>;
using AnimationCurveVariable = BaseVariable<hx::Curve>;
using SpriteVariable = BaseVariable<hx::Sprite>;

// The value-changed event of each variable above, named after it.
using BoolEvent = BasicResponseEvent<bool>;
using ByteEvent = BasicResponseEvent<uint8_t>;
using SByteEvent = BasicResponseEvent<int8_t>;
using ShortEvent = BasicResponseEvent<int16_t>;
using UShortEvent = BasicResponseEvent<uint16_t>;
using IntEvent = BasicResponseEvent<int32_t>;
using UIntEvent = BasicResponseEvent<uint32_t>;
using LongEvent = BasicResponseEvent<int64_t>;
using ULongEvent = BasicResponseEvent<uint64_t>;
using FloatEvent = BasicResponseEvent<float>;
using DoubleEvent = BasicResponseEvent<double>;
using CharEvent = BasicResponseEvent<char16_t>;
using StringEvent = BasicResponseEvent<std::string>;
using Vector2Event = BasicResponseEvent<hx::Vec2>;
using Vector3Event = BasicResponseEvent<hx::Vec3>;
using Vector4Event = BasicResponseEvent<hx::Vec4>;
using QuaternionEvent = BasicResponseEvent<hx::Quat>;
using AudioClipEvent = BasicResponseEvent<AudioClipValue>;
using SceneObjectEvent = BasicResponseEvent<SceneObjectValue>;
using ObjectEvent = BasicResponseEvent<ObjectValue>;
using ColorEvent = BasicResponseEvent<hx::Color>;
using Color32Event = BasicResponseEvent<Color32>;
using LayerMaskEvent = BasicResponseEvent<LayerMask>;
using AnimationCurveEvent = BasicResponseEvent<hx::Curve>;
using SpriteEvent = BasicResponseEvent<hx::Sprite>;
using SceneInfoEvent = BasicResponseEvent<SceneValue>;

}  // namespace TarsenSDK
