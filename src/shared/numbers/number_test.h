#pragma once

#include "engine/ui/input_field.h"
#include "shared/numbers/number_formatter.h"
#include "shared/numbers/number_manager.h"

namespace GameShell {

/// A developer's bench for the formatter: four actions on the amount "coin", whose full digits it
/// shows.
class NumberTest : public hx::Component {
 public:
  void Add() { _coin->Add(1111); }
  void Double() { _coin->Add(_coin->amount * 50000); }
  void Reset() { _coin->Set(0); }
  /// Throws `FormatError` when the field holds no amount.
  void Set() { _coin->Set(GSUINumberFormatter::GetBigIntegerFromString(_inputField->Text())); }

  void OnCreate() override {
    _numberManager->Init();
    _coin = _numberManager->GetNumber("coin");
    _coin->OnChange.Add(this, [this](const hx::BigInt&, const hx::BigInt& amount) {
      _textAmount->SetText(amount.ToString());
    });
  }

  hx::Ref<GSUINumberManager> _numberManager;
  hx::Ref<hx::Label> _textAmount;
  hx::Ref<hx::InputField> _inputField;

 private:
  hx::Ref<Number> _coin;
};

}  // namespace GameShell
