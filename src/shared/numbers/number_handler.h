#pragma once

#include <limits>
#include <string>

#include "engine/scene/component.h"
#include "shared/numbers/number_manager.h"

namespace GameShell {

/// Counts one named amount from its old value to its new one, and from 0 whenever it is enabled.
class GSUINumberHandler : public hx::Component {
 public:
  /// The amount in its short form, whatever `_maxDigit` holds. Empty for an unknown id.
  std::string GetNumberString() const;
  void OnDataChanged(const hx::BigInt& previous, const hx::BigInt& target);

  void OnEnable() override { Subscribe(); }
  void OnStart() override;
  void OnDisable() override;

  hx::Ref<GSUINumberManager> _numberManager;
  std::string _numberType;
  float _animationDurationSeconds = 0.2f;
  int _maxDigit = std::numeric_limits<int>::max();
  bool IsInit = false;
  /// The text of each frame of the count.
  hx::Event<const std::string&> OnChange;

 private:
  hx::Ref<Number> FindNumber() const;
  void Subscribe();
  hx::Routine AnimateVisibleAmount(hx::BigInt start, hx::BigInt target);
  void Show(const hx::BigInt& value);

  hx::RoutineHandle _count;
};

}  // namespace GameShell
