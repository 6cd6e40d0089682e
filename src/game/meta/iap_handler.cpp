#include "game/meta/iap_handler.h"

#include "base/numbers.h"
#include "engine/ui/label.h"
#include "game/core/base.h"
#include "game/core/mc.h"
#include "game/glue/firebase_remote_cached_value.h"
#include "game/meta/support.h"

using namespace hx;

namespace {

using PackCount = FirebaseRemoteCachedValue<int>;

const PackCount IapCountLifeSmall{IAPHandler::PACK_REMOTE_KEY_LIFE_SMALL,
                                  IAPHandler::PACK_COUNT_DEFAULT_LIFE_SMALL};
const PackCount IapCountLifeLarge{IAPHandler::PACK_REMOTE_KEY_LIFE_LARGE,
                                  IAPHandler::PACK_COUNT_DEFAULT_LIFE_LARGE};
const PackCount IapCountShieldSmall{IAPHandler::PACK_REMOTE_KEY_SHIELD_SMALL,
                                    IAPHandler::PACK_COUNT_DEFAULT_SHIELD_SMALL};
const PackCount IapCountShieldLarge{IAPHandler::PACK_REMOTE_KEY_SHIELD_LARGE,
                                    IAPHandler::PACK_COUNT_DEFAULT_SHIELD_LARGE};

}  // namespace

void IAPHandler::BuyOne(GiftItemType type, int value, bool) {
  using enum GiftItemType;
  switch (type) {
    case Coin: mc::setPrefs("coin", SaturatingAdd(Base::currentCoin, value)); break;
    case Crown: mc::setPrefs("crown", SaturatingAdd(Base::currentCrown, value)); break;
    case Spirit: Base::AddUserSprite(value, false); break;
    case Revive: Base::AddRiviveMoney(value); break;
    case InfiniteSpirit: mc::setPrefs("inifiteSpirite", 1); break;
    case InfiniteRevive: mc::setPrefs("inifiteRevive", 1); break;
    case Skin:
      Base::SetSkinData(SaturatingAdd(value, -1), true);
      Base::UISetSkin(SaturatingAdd(value, -1));
      break;
    case invalide:
    case Removead: break;
  }
  PlayPurchaseSound();
}

int IAPHandler::GetIapCountValue(IapType type) {
  switch (type) {
    case IapType::LIFE_SMALL: return IapCountLifeSmall.Value();
    case IapType::LIFE_LARGE: return IapCountLifeLarge.Value();
    case IapType::REVIVE_SMALL: return IapCountShieldSmall.Value();
    case IapType::REVIVE_LARGE: return IapCountShieldLarge.Value();
  }
  return 0;
}

void IAPHandler::OnPurchasedLifeSmall() { BuyOne(GiftItemType::Spirit, IapCountLifeSmall.Value()); }

void IAPHandler::OnPurchasedLifeLarge() { BuyOne(GiftItemType::Spirit, IapCountLifeLarge.Value()); }

void IAPHandler::OnPurchasedShieldSmall() {
  BuyOne(GiftItemType::Revive, IapCountShieldSmall.Value());
}

void IAPHandler::OnPurchasedShieldLarge() {
  BuyOne(GiftItemType::Revive, IapCountShieldLarge.Value());
}

void IAPButtonHandler::ShowCount() {
  textCount->SetText("x" + ToText(IAPHandler::GetIapCountValue(type)));
}
