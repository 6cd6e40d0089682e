/*
 * Rebuilds the cells of the gift box for one filter and closes the box again. Add clears the
 * layout, then makes one cell for each gift of the shared config that IsListed lets through.
 */
#include "game/meta/gift_list.h"

#include "game/meta/gift_cell.h"
#include "game/meta/support.h"
#include "game/meta/ui.h"

using namespace hx;

namespace {

bool IsListed(const GiftItemConfigInstanceCSV& gift, int filter) {
  constexpr int kLastRetiredVersion = 120;
  const bool isSoldElsewhere = gift.nType == 3 || gift.nType == 4;
  if (gift.version <= kLastRetiredVersion || isSoldElsewhere || gift.IsSoldOut()) return false;
  // With filter -1 a gift of type 2 is listed only if its seead is 0; with filter 2 it is listed
  // whatever its seead.
  return filter == addGiftItem::kAllGifts ? gift.money.seead == 0 : gift.nType == filter;
}

}  // namespace

void addGiftItem::Add(int type) {
  shopType = type;
  const Ref<GiftShopConfig> config = GiftShopConfig::instance();
  const Ref<Object> layout = Owner().FindChild("bg-2/background/layout");
  // A snapshot keeps the loop valid while children are destroyed during it.
  for (const Ref<Object>& child : layout->ChildrenSnapshot()) {
    if (child->Tag() != "ignore") DestroyNow(child);
  }
  for (const GiftItemConfigInstanceCSV& gift : *config->_Gifts) {
    if (!IsListed(gift, type)) continue;
    copyLast = Instantiate(config->_T1_Item, {layout});
    copyLast->Get<initGiftItem1>()->Set(gift);
  }
}

void addGiftItem::Close() {
  UI& ui = *UI::Instance();
  if (IsRoundOnScreen()) ui.gameScence->SetActive(true);
  ui.CloseSecondBox();
}
