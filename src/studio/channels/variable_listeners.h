#pragma once

#include "studio/channels/variable.h"
#include "studio/util/wiring.h"

// Components that let content follow a variable.

namespace hx {
class Toggle;
}

namespace TarsenSDK {

/// Passes a variable's value to `onChanged`: when enabled, again when it starts, and on every
/// change, even while disabled.
template <class T>
class VariableListener : public hx::Component {
 public:
  void OnChanged(T value) { onChanged.Invoke(value); }

  void OnCreate() override {
    if (!Utils::IsWired(*this, _variable, "_variable")) return;
    _variable->AddListener({this, &VariableListener::OnChanged});
  }
  void OnEnable() override { PassCurrentValue(); }
  void OnStart() override { PassCurrentValue(); }
  void OnDestroy() override {
    if (_variable) _variable->RemoveListener({this, &VariableListener::OnChanged});
  }

  hx::Ref<BaseVariable<T>> _variable;
  BasicResponseEvent<T> onChanged;

 private:
  void PassCurrentValue() {
    if (_variable) OnChanged(_variable->Value());
  }
};

using BoolVariableListener = VariableListener<bool>;
using StringVariableListener = VariableListener<std::string>;

/// While enabled, keeps `onUpdate` supplied with an integer variable's value as text.
class TextIntVariableUpdateListener : public hx::Component {
 public:
  void OnVariableUpdate();

  void OnEnable() override;
  void OnDisable() override;

  hx::Ref<IntVariable> variable;
  StringResponseEvent onUpdate;
};

/// While enabled, keeps a toggle and a variable the same. Content binds `OnToggle` to the toggle.
class BoolVariableToggle : public hx::Component {
 public:
  void OnToggle(bool value);
  void OnStateChanged(bool value);

  void OnEnable() override;
  void OnDisable() override;

  hx::Ref<hx::Toggle> toggle;
  hx::Ref<BoolVariable> variable;
};

}  // namespace TarsenSDK
