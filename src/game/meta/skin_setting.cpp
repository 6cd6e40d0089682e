/*
 * Builds the skin list, keeps it scrolled to the worn skin and carries out clicks on it.
 * `UpdateCells` replaces all the cells and notes whether a fit is due; `mUpdate`, run every frame,
 * does the fit once the new cells have been laid out. Wearing or winning a skin rebuilds the list,
 * since cells take their state only when they are made.
 */
#include "game/meta/skin_setting.h"

#include "base/numbers.h"
#include "engine/scene/find.h"
#include "engine/storage/stored.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "game/meta/skin_cell.h"
#include "game/meta/skins_list_info.h"
#include "game/meta/support.h"
#include "game/meta/ui.h"
#include "game/view/now_skin_index.h"

using namespace hx;

void SkinSetting::UpdateCells(bool notify) {
  ClearItemList();
  const CSV& skins = Config::Instance().skindata();
  for (int row = 1; row <= skins.length; ++row) {
    CSCell& cell = CreateCell(skins, row);
    cell.UpdateProperties(skins, row);
    cell.UpdateUnlockConditions(skins, row);
  }
  // Set after the loop, when `copyLast` is the cell of the last row, by which the list is
  // measured.
  isChange = notify;
}

void SkinSetting::mUpdate(bool force) {
  constexpr int kSkinsInView = 5;
  constexpr float kPeek = 10;
  if (!(force || isChange) || !copyLast) return;

  // Skin 8 gives 3, so the list moves up three cells less 10 units, and the edge of the cell above
  // stays in view. Skins up to 5 leave it at the start.
  const int above = SaturatingAdd(Base::currentSkin, -kSkinsInView);
  const float scrolled = above >= 1 ? UiRect::Of(*copyLast).Height() * above - kPeek : 0;
  // Until the last cell has a position, `isChange` stays set and the next frame tries again.
  if (!FitListToLastCell(*Owner().FindChild("layout"), *copyLast, scrolled)) return;
  if (const Ref<ScrollView> view = Owner().Get<ScrollView>()) view->SetOffset(scrolled);
  isChange = false;
}

void SkinSetting::ClearItemList() { DestroyChildrenNow(*itemContainer); }

CSCell& SkinSetting::CreateCell(const CSV& table, int row) {
  copyLast = Instantiate(itemCellTemplate, {itemContainer});
  CSCell& cell = *copyLast->Get<CSCell>();
  cell.Init(table, row);
  return cell;
}

void SkinSetting::onClickCell(const CSCell& cell) {
  if (!cell.open) return;
  if (!cell.active) {
    UI::Instance()->showSkin(cell.id, cell.now, cell.need, cell.descbak->Text());
    return;
  }
  SetSkin(cell.id);
  // This destroys the clicked cell too, so `cell` must not be used after it. Passing false keeps
  // the list from scrolling under the player's finger.
  UpdateCells(false);
  PlayPurchaseSound();
}

void SkinSetting::SetSkin(int id) { Base::UISetSkin(id); }

int SkinSetting::GetSkin() { return NowSkinIndex::FindOrCreate().NowIndex; }

void SkinSetting::CheckSkin() {
  UI& ui = *UI::Instance();
  const CSV& skins = Config::Instance().skindata();
  for (int row = 1; row <= skins.length; ++row) {
    const int id = skins.getInt(row, "skinid");
    const int level = skins.getInt(row, "level");
    // A level below 1 means that the skin is not won by level. Skins already owned are passed
    // over, so they are not announced again.
    if (id < 0 || level < 1 || Base::currentLevel < level || Base::hasGotSkin(id)) continue;
    Base::SetSkinData(id, true);
    ui.MessageBox(Localized("GETSKIN"), "", {&ui, &UI::OpenSkinBox});
  }
  UpdateCells(false);
}

void SkinChooseOnClick::OnClickSkin(Ref<Object> cell) {
  const Ref<CSCell> clicked = PartOf<CSCell>(cell);
  const Ref<SkinSetting> list = PartOf<SkinSetting>(FindByName("backgroundSkin"));
  if (clicked && list) list->onClickCell(*clicked);
}

void SkinChooseOnClick::OnClick(int skinId) {
  // Stored only if the scene has a model for this id, so a failed switch leaves the old choice.
  if (SkinsListInfo::ShowSkin(skinId)) Stored::SetInt("currentSkin", skinId);
}

void HideSkinUI::OnClick() {
  if (const Ref<Object> parent = Owner().Parent()) SetShown(parent->Parent(), false);
}
