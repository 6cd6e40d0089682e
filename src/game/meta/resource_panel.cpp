/*
 * Fills the resource panel with offers of one kind and grants the one that is clicked. ShowType
 * reads amounts, captions and picture from the BuyConfig on its own object, InitAddInfo makes the
 * cells, and each cell keeps its kind and amount for buy(). After the grant, buy() closes the
 * panel. Fitting the list to its cells is left to OnFrame, which isChange switches on.
 */
#include "game/meta/resource_panel.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/meta/iap_handler.h"
#include "game/meta/support.h"
#include "game/meta/ui.h"

using namespace hx;
using BuyType = initBuyCellItem::BuyType;

void initBuyCellItem::setValue(BuyType type, int amount, const std::string& caption,
                               Sprite picture) {
  _buyType = type;
  _Count = amount;
  ChildPart<Label>(Owner(), "text")->SetText(caption);
  ChildPart<Label>(Owner(), "count")->SetText("X" + ToText(amount));
  ChildPart<Image>(Owner(), "icon")->SetSprite(std::move(picture));
  // This adds a listener and clears none, so call setValue once per cell, as InitAddInfo does with
  // each new one. The button sits on the same child as the caption.
  ChildPart<Button>(Owner(), "text")->onClick.Add(this, &initBuyCellItem::buy);
}

void initBuyCellItem::buy() {
  constexpr GiftItemType kRewards[] = {GiftItemType::Spirit, GiftItemType::Coin,
                                       GiftItemType::Revive};
  // BuyType is the index, so the array must keep its order: Tili 0, Coin 1, Revive 2.
  IAPHandler::BuyOne(kRewards[static_cast<int>(_buyType)], _Count);
  closeShop();
}

void initBuyCellItem::closeShop() {
  if (const Ref<TiliAddChild> panel = PartOf<TiliAddChild>(shop)) panel->Close();
}

BuyConfigInstance BuyConfig::GetConfig(BuyType type) const {
  const auto kind = static_cast<size_t>(type);
  const std::array amounts{&TCounts_0, &TCounts_1, &TCounts_2};
  // A negative kind wraps to a large size_t and is refused here too.
  if (kind >= amounts.size()) return {};
  // A missing picture does not void the offer: with two sprites, kind 2 still gets its amounts,
  // with an empty Sprite.
  return {*amounts[kind], TTexts, kind < TSprites.size() ? TSprites[kind] : Sprite(),
          static_cast<int>(amounts[kind]->size())};
}

void TiliAddChild::OnFrame() {
  // The flag drops only when FitListToLastCell returns true; until then the fit is tried again on
  // each frame.
  if (isChange && copyLast) isChange = !FitListToLastCell(Container(), *copyLast);
}

void TiliAddChild::ShowType(int kind) {
  // This keeps the index into Titiles below in range; another kind leaves the panel as it was.
  if (kind < 0 || kind >= std::ssize(Titiles)) return;
  const auto type = static_cast<BuyType>(kind);
  const BuyConfigInstance offers = Owner().Get<BuyConfig>()->GetConfig(type);
  InitAddInfo(offers.counts, offers.texts, offers.sprite, offers.len, type);
  ChildPart<Label>(Owner(), "title")->SetText(Titiles[kind]);

  UI& ui = *UI::Instance();
  ui.OpenSecondBox();
  ui.gameScence->SetActive(false);
  Owner().SetActive(true);
}

void TiliAddChild::InitAddInfo(const std::vector<int>& amounts,
                               const std::vector<std::string>& captions, Sprite picture, int,
                               BuyType kind) {
  constexpr size_t kOffers = 3;
  DestroyChildrenNow(Container());
  // The smallest number decides: five amounts with two captions give two cells.
  for (size_t i = 0; i < std::min({kOffers, amounts.size(), captions.size()}); ++i) {
    copyLast = Instantiate(ItemCell, {Container()});
    if (const auto cell = copyLast->Get<initBuyCellItem>()) {
      cell->setValue(kind, amounts[i], captions[i], picture);
    }
  }
  isChange = true;
}

void TiliAddChild::Close() {
  UI& ui = *UI::Instance();
  // ShowType hid the game scene; it comes back only if a round is on screen.
  if (IsRoundOnScreen()) ui.gameScence->SetActive(true);
  Owner().SetActive(false);
  ui.CloseSecondBox();
}
