/*
 * Shows one ball model at a time and connects its effects to the ball. `NowSkinIndex` remembers
 * which model is visible, and both the scene start and a later switch end in `Wear`.
 */
#include "game/meta/skins_list_info.h"

#include "engine/anim/animator.h"
#include "engine/scene/find.h"
#include "engine/storage/stored.h"
#include "game/core/mc.h"
#include "game/meta/support.h"
#include "game/view/now_skin_index.h"

using namespace hx;

Ref<SkinsListInfo> SkinsListInfo::InScene() {
  return PartOf<SkinsListInfo>(FindByName("SkinsList"));
}

bool SkinsListInfo::ShowSkin(int id) {
  const Ref<SkinsListInfo> list = InScene();
  NowSkinIndex& shown = NowSkinIndex::FindOrCreate();
  if (!list || !list->Has(id)) return false;
  // The old model goes off before the new one comes on, so choosing the same skin again leaves it
  // visible.
  if (list->Has(shown.NowIndex)) list->Skins[shown.NowIndex]->SetActive(false);
  list->Wear(id);
  shown.NowIndex = id;
  return true;
}

void SkinsListInfo::OnStart() {
  NowSkinIndex& shown = NowSkinIndex::FindOrCreate(Stored::GetInt("currentSkin"));
  // An index without a model falls back to skin 0 for display; the stored choice is not changed.
  if (!Has(shown.NowIndex)) shown.NowIndex = 0;
  if (!Has(0)) return;
  if (shown.NowIndex != 0) Skins[0]->SetActive(false);
  Wear(shown.NowIndex);
}

bool SkinsListInfo::Has(int id) const { return id >= 0 && id < std::ssize(Skins) && Skins[id]; }

void SkinsListInfo::Wear(int id) {
  Skins[id]->SetActive(true);
  if (const auto effects = Skins[id]->Get<ActiveSkinEffect>()) effects->ActiveSkin();
}

void ActiveSkinEffect::ActiveSkin() {
  const Ref<mc> ball = PartOf<mc>(FindByTag("mc"));
  // A scene without a ball can still show the models.
  if (!ball) return;
  ball->skinEffectList = {_littlePot, _largePot,     _littleChongCi, _bigChongCi, _GloalColor,
                          _EndEffect, _ReviveEffect, _FinishEffect,  _BoomEffect};
  ball->animator = Owner().Get<Animator>();
}
