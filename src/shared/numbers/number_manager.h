#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/big_int.h"
#include "base/event.h"
#include "engine/scene/assets.h"

namespace GameShell {

/// A named amount that can be watched.
class Number : public hx::Tracked {
 public:
  explicit Number(std::string name) : id(std::move(name)) {}

  /// Both raise `OnChange` every time, also when the amount stays the same.
  void Set(hx::BigInt value);
  void Add(const hx::BigInt& value) { Set(amount + value); }

  std::string id;
  hx::BigInt amount;
  /// With the previous amount and the new one.
  hx::Event<const hx::BigInt&, const hx::BigInt&> OnChange;
};

/// The shared list of all named amounts.
class GSUINumberManager : public hx::Asset {
 public:
  /// From the first call on, a change of any listed amount raises `OnDataChanged`.
  void Init();
  /// The first of this id; empty when there is none.
  hx::Ref<Number> GetNumber(std::string_view id);

  std::deque<Number> resources;
  hx::Event<GSUINumberManager&> OnDataChanged;
  bool IsInit = false;

 private:
  void InitializeCurrencies();
  void OnNumberChange(const hx::BigInt& previous, const hx::BigInt& current);
};

}  // namespace GameShell
