/*
 * Lets a field read its value either from its own constant or from a shared variable asset. Value
 * and SetValue both choose through ReadsVariable, so a write lands where the next read looks. The
 * listener calls ignore that choice and go to the variable whenever one is set. The aliases name
 * one reference type for each value type.
 */
#pragma once

#include <memory>

#include "studio/channels/game_event.h"

namespace TarsenSDK {

// Defined in variable.h, which is the header to include for both.
template <class T = void>
class BaseVariable;
// Declaring these is enough for the aliases below, since a template's member bodies are compiled
// only where they are used.
class IntVariable;
class SceneVariable;

namespace References {

template <class TBase = void, class TVariable = BaseVariable<TBase>>
class BaseReference;

/// Any reference.
template <>
class BaseReference<void> {
 public:
  // Virtual because CreateCopy hands out copies as pointers to this base, and they are deleted
  // through it.
  virtual ~BaseReference() = default;
};

/// A field that holds either a constant or a shared variable, as content chooses.
template <class TBase, class TVariable>
class BaseReference : public BaseReference<> {
 public:
  BaseReference() = default;
  explicit BaseReference(TBase value) : _useConstant(true), _constantValue(std::move(value)) {}

  hx::Ref<TVariable> Variable() const { return _variable; }
  void SetVariable(hx::Ref<TVariable> variable) {
    _variable = variable;
    // Passing null also ends constant mode: Value then falls back to _constantValue, but
    // IsValueDefined is false.
    _useConstant = false;
  }

  // With a constant of 5 and a variable holding 9, this gives 5 while _useConstant is true and 9
  // once it is false. With no variable it gives 5 either way.
  TBase Value() const { return ReadsVariable() ? _variable->Value() : _constantValue; }
  /// Without a variable to write to, the reference becomes a constant.
  void SetValue(TBase value) {
    if (ReadsVariable()) {
      _variable->SetValue(std::move(value));
    } else {
      _useConstant = true;
      _constantValue = std::move(value);
    }
  }
  // False for a default-constructed reference, although Value still returns a default TBase.
  bool IsValueDefined() const { return _useConstant || _variable; }

  std::unique_ptr<BaseReference<>> CreateCopy() const {
    // The copy has its own constant but shares the variable, so a write to the variable through
    // one is seen through the other.
    return std::make_unique<BaseReference>(*this);
  }

  // These go to the variable, if there is one, even while the constant is what is read.
  void AddListener(IGameEventListener<>& listener) {
    // The listener belongs to the variable held now. SetVariable does not carry it over, so remove
    // it before switching and add it again after.
    if (_variable) _variable->AddListener(listener);
  }
  void RemoveListener(IGameEventListener<>& listener) {
    if (_variable) _variable->RemoveListener(listener);
  }
  void AddListener(hx::Action action) {
    if (_variable) _variable->AddListener(std::move(action));
  }
  void RemoveListener(const hx::Action& action) {
    if (_variable) _variable->RemoveListener(action);
  }

  std::string ToString() const { return ValueText(Value()); }

  // Content and the setters both change this; it decides only when a variable is set.
  bool _useConstant = false;
  TBase _constantValue{};
  hx::Ref<TVariable> _variable;

 private:
  bool ReadsVariable() const { return !_useConstant && _variable; }
};

using BoolReference = BaseReference<bool>;
using ByteReference = BaseReference<uint8_t>;
using SByteReference = BaseReference<int8_t>;
using ShortReference = BaseReference<int16_t>;
using UShortReference = BaseReference<uint16_t>;
using IntReference = BaseReference<int32_t, IntVariable>;
using UIntReference = BaseReference<uint32_t>;
using LongReference = BaseReference<int64_t>;
using ULongReference = BaseReference<uint64_t>;
using FloatReference = BaseReference<float>;
using DoubleReference = BaseReference<double>;
using CharReference = BaseReference<char16_t>;
using StringReference = BaseReference<std::string>;
using Vector2Reference = BaseReference<hx::Vec2>;
using Vector3Reference = BaseReference<hx::Vec3>;
using Vector4Reference = BaseReference<hx::Vec4>;
using QuaternionReference = BaseReference<hx::Quat>;
using AudioClipReference = BaseReference<AudioClipValue>;
using SceneObjectReference = BaseReference<SceneObjectValue>;
using ObjectReference = BaseReference<ObjectValue>;
using ColorReference = BaseReference<hx::Color>;
using Color32Reference = BaseReference<Color32>;
using LayerMaskReference = BaseReference<LayerMask>;
using AnimationCurveReference = BaseReference<hx::Curve>;
using SceneReference = BaseReference<SceneValue, SceneVariable>;

}  // namespace References
}  // namespace TarsenSDK
