/*
 * Draws one gift of the shop and carries out its purchase. `Set` fills in the price, count and
 * icon and stores the configuration, which `OnStart` then reads for the background and the video
 * state, so `Set` has to come first. A click leads to `Buy`, which takes the price through `pay`,
 * hands out the bundle and counts the purchase. A gift paid with a video leaves that path at
 * `pay`, which opens the video box instead. The video counters are static and shared by all cells.
 */
#include "game/meta/gift_cell.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/static_reset.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/mc.h"
#include "game/core/player_data.h"
#include "game/meta/iap_handler.h"
#include "game/meta/rewarded_video.h"
#include "game/meta/support.h"
#include "game/meta/ui.h"

using namespace hx;

int initGiftItem1::ADSLimitCount = 0;
int initGiftItem1::ADSLimitCountMax = 1;

namespace {

// The counters outlive the cells, so a reset of the statics has to put their starting values back.
const StaticReset kReset{[] {
  initGiftItem1::ADSLimitCount = 0;
  initGiftItem1::ADSLimitCountMax = 1;
}};

std::string VideoCountText() {
  return fmt::format("{}/{}", initGiftItem1::ADSLimitCount, initGiftItem1::ADSLimitCountMax);
}

}  // namespace

void initGiftItem1::BuyOne(GiftItemType type, int value, bool withLimit) {
  IAPHandler::BuyOne(type, value, withLimit);
}

// The bundle is granted in the order of the map's keys, that is, by the number of the gift type.
void initGiftItem1::getItems(const std::map<GiftItemType, int>& items, bool withLimit) {
  for (const auto& [type, value] : items) BuyOne(type, value, withLimit);
}

void initGiftItem1::OnStart() {
  const std::vector<Sprite>& backgrounds = UI::Instance()->UIIMGS;
  // Index 0 stands for the ordinary background. An index beyond the list is treated the same way,
  // so a wrong table value cannot read outside it.
  const bool isSpecial = _config.img >= 1 && _config.img < std::ssize(backgrounds);
  if (isSpecial) BG->Get<Image>()->SetSprite(backgrounds[_config.img]);
  IMG->SetActive(isSpecial);
  if (_config.money.seead >= 1) ShowVideoState();
  Owner().Get<Button>()->onClick.Add(this, &initGiftItem1::Buy);
}

// Replaces the price with the state of the video. The count, such as "1/3", appears just for
// revive gifts that need two or more videos.
void initGiftItem1::ShowVideoState() {
  SetShown(Owner().FindChild("MoneyBase"), false);
  SetShown(Owner().FindChild("moneyIcon"), false);
  const bool isForRevives = _config.nType == UI::kVideoForReviveMoney;
  if (isForRevives && ADSLimitCountMax >= 2) {
    LimitCount->Get<Label>()->SetText(VideoCountText());
    LimitCount->SetActive(true);
  }
  if (isForRevives || _config.nType == UI::kVideoForStamina) {
    // Exactly one of the two is visible: the video icon when a video is loaded, the limit text
    // when not. This is read once at the start and does not follow later loading.
    const bool isReady = RewardedVideo::IsLoaded();
    ADICON->SetActive(isReady);
    SetShown(Owner().FindChild("limitText"), !isReady);
  }
}

void initGiftItem1::Set(const GiftItemConfigInstanceCSV& config) {
  setMoney(config.money);
  setItemCount(config.item);
  setIcons(config.item);
  _config = config;
}

// Shows a single price, the first that is not 0 in the order stamina, crowns, coins, video. A
// real-money row returns before anything is touched.
void initGiftItem1::setMoney(const GiftShopMoney& price) {
  if (price.usemoney != 0) return;
  Label& priceText = *ChildPart<Label>(Owner(), "MoneyBase/MoneyText");
  const auto show = [&](const std::string& text, const Sprite& icon) {
    priceText.SetText(text);
    Owner().FindChild("moneyIcon")->GetOrAdd<Image>().SetSprite(icon);
  };
  if (price.usespirit != 0) {
    show(ToText(price.usespirit), _spirit);
  } else if (price.usecrown != 0) {
    show(ToText(price.usecrown), _Crown);
  } else if (price.usecoin != 0) {
    show(ToText(price.usecoin), _Coin);
  } else if (price.seead != 0) {
    show(Localized("FORFREE"), _AD);
    SetShown(priceText, false);
  }
}

// A count makes sense for one kind of item only, so a mixed bundle leaves the label as it was.
void initGiftItem1::setItemCount(const GiftItem& item) {
  if (item._typecounts.size() != 1) return;
  ChildPart<Label>(Owner(), "count")->SetText("x" + ToText(item._typecounts.begin()->second));
}

// A mixed bundle is represented by its first entry, the one with the lowest gift type.
void initGiftItem1::setIcons(const GiftItem& item) {
  if (item._typecounts.empty()) return;
  const auto& [type, value] = *item._typecounts.begin();
  setIcon(type, value);
}

void initGiftItem1::setIcon(GiftItemType type, int value) {
  const Placement slot{Owner().FindChild("itemIcon")};
  switch (type) {
    case GiftItemType::Coin: Instantiate(Coin, slot); break;
    case GiftItemType::Crown: Instantiate(Crown, slot); break;
    case GiftItemType::Spirit: Instantiate(Spirit, slot); break;
    case GiftItemType::Revive: Instantiate(Revive, slot); break;
    case GiftItemType::InfiniteSpirit: Instantiate(_spiritInifite, slot); break;
    case GiftItemType::InfiniteRevive: Instantiate(_reviveInifite, slot); break;
    case GiftItemType::Skin:
      // Value 2 takes the first sprite, value 3 the second. A value outside the list creates no
      // icon at all.
      if (value >= 2 && value - 2 < std::ssize(skinSprites)) {
        Instantiate(Skin, slot).Get<Image>()->SetSprite(skinSprites[value - 2]);
      }
      break;
    case GiftItemType::invalide:
    case GiftItemType::Removead: break;
  }
}

void initGiftItem1::Buy() {
  // The sold-out test comes first, so a gift that is used up is never charged.
  if (_config.IsSoldOut() || !pay(_config.money)) return;
  getItems(_config.item._typecounts, false);
  PlayerData::setShopData(_config.nID, 1);
  // Asked again because the purchase just counted may have been the last one allowed.
  if (_config.IsSoldOut()) Owner().SetActive(false);
}

bool initGiftItem1::pay(const GiftShopMoney& price) {
  // Packs for real money are sold in the shop, never here, so nothing is missing: a real-money row
  // is refused, and one that also names a store is a mistake in the table, logged with the gift
  // shop's fixed wording (tools that read the log look for it as it stands).
  if (price.usemoney > 0) {
    if (!_config.strStoreType.empty()) Log::Error("not implemented (1)");
    return false;
  }
  // False although the request was accepted: `Buy` must stop here, or the bundle would be granted
  // before the video is watched.
  if (price.seead >= 1) {
    startADS();
    return false;
  }
  // All three balances are checked before any is reduced, so a refused purchase takes nothing.
  // With 50 coins, a price of 30 coins passes and leaves 20.
  if (PlayerData::currentCoin < price.usecoin || PlayerData::currentCrown < price.usecrown ||
      PlayerData::currentSpirit < price.usespirit) {
    return false;
  }
  mc::setPrefs("coin", WrappingSubtract(PlayerData::currentCoin, price.usecoin));
  mc::setPrefs("crown", WrappingSubtract(PlayerData::currentCrown, price.usecrown));
  // Stamina is taken by adding a negative amount, uncapped, since the cap concerns gains only.
  PlayerData::AddUserSprite(WrappingSubtract(0, price.usespirit), false);
  return true;
}

void initGiftItem1::startADS() { UI::Instance()->OpenNOADBox(_config.nType); }

// Rewritten every frame, so a change to the shared counters shows without any notification.
void updateSeeAdText::OnFrame() { text->SetText(VideoCountText()); }
