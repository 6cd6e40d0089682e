#pragma once

#include "engine/scene/component.h"
#include "studio/channels/variable.h"

/// Keeps the coin booster out of sight from the moment it is created, until the game lets it in.
class CoinBoosterVariableDefaultSetter final : public hx::Component {
 public:
  hx::Ref<TarsenSDK::BoolVariable> preventIconShowingVariable;
  hx::Ref<TarsenSDK::BoolVariable> preventAutoOpenPopupVariable;

  void OnCreate() override {
    if (preventIconShowingVariable) preventIconShowingVariable->SetValue(true);
    if (preventAutoOpenPopupVariable) preventAutoOpenPopupVariable->SetValue(true);
  }
};

/// Makes a variable say whether this object is active, or with `isReverse` whether it is not.
class ToggleGameVariableOnActive final : public hx::Component {
 public:
  hx::Ref<TarsenSDK::BoolVariable> variable;
  bool isReverse = false;

  void OnEnable() override {
    if (variable) variable->SetValue(!isReverse);
  }
  void OnDisable() override {
    if (variable) variable->SetValue(isReverse);
  }
};
