/*
 * Turns a reward kind and an amount into changes to what the player owns. A purchase arrives as a
 * pack index, takes its kind and size from the pack table and ends in BuyOne, which other screens
 * call directly.
 */
#include "game/meta/iap_handler.h"

#include "base/numbers.h"
#include "engine/ui/label.h"
#include "game/core/base.h"
#include "game/core/mc.h"
#include "game/meta/pack_table.h"
#include "game/meta/support.h"

using namespace hx;

void IAPHandler::BuyOne(GiftItemType type, int value, bool) {
  using enum GiftItemType;
  switch (type) {
    case Coin: mc::setPrefs("coin", SaturatingAdd(Base::currentCoin, value)); break;
    case Crown: mc::setPrefs("crown", SaturatingAdd(Base::currentCrown, value)); break;
    case Spirit: Base::AddUserSprite(value, false); break;
    case Revive: Base::AddRiviveMoney(value); break;
    // The two infinite kinds are flags: 1 is stored and the value is ignored.
    case InfiniteSpirit: mc::setPrefs("inifiteSpirite", 1); break;
    case InfiniteRevive: mc::setPrefs("inifiteRevive", 1); break;
    case Skin:
      // A value of 4 therefore unlocks and selects skin 3.
      Base::SetSkinData(SaturatingAdd(value, -1), true);
      Base::UISetSkin(SaturatingAdd(value, -1));
      break;
    case invalide:
    case Removead: break;
  }
  PlayPurchaseSound();
}

int IAPHandler::GetIapCountValue(IapType type) {
  // A negative number becomes a very large size_t, so the one comparison below refuses it as well.
  const auto pack = static_cast<size_t>(type);
  return pack < PackTable().size() ? PackTable()[pack].count.Value() : 0;
}

void IAPHandler::OnPurchased(size_t pack) {
  // Unlike GetIapCountValue, which answers 0, at() throws std::out_of_range for an index outside
  // the table.
  const PackRow& row = PackTable().at(pack);
  BuyOne(row.grants, row.count.Value());
}

void IAPButtonHandler::ShowCount() {
  textCount->SetText("x" + ToText(IAPHandler::GetIapCountValue(type)));
}
