/*
 * Shared helpers of the screens for texts, visibility, list layout, the state of the round and the
 * purchase sound.
 */
#include "game/meta/support.h"

#include "base/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/mc.h"
#include "game/view/sound_manager.h"
#include "shared/language_localization_manager.h"

using namespace hx;

std::string Localized(std::string_view key) {
  return LanguageLocalizationManager::Instance()->GetString(key);
}

std::string Localized(std::string_view key, std::string_view value) {
  return ReplaceAll(Localized(key), "XXX", value);
}

void SetShown(Ref<Component> component, bool shown) {
  if (component) component->Owner().SetActive(shown);
}

void DestroyChildrenNow(Object& parent) {
  // Goes over a copy, since destroying a child changes the parent's own list.
  for (const Ref<Object>& child : parent.ChildrenSnapshot()) DestroyNow(child);
}

bool FitListToLastCell(Object& list, Object& lastCell, float scrolled) {
  constexpr float kShortestList = 800;
  const UiRect& cell = UiRect::Of(lastCell);
  if (cell.AnchoredPosition().y == 0) return false;

  // Positions run downwards as negative numbers: a cell 100 high at -950 needs 1050, one at -300
  // needs 400 and gets 800.
  const float height = std::max(cell.Height() - cell.AnchoredPosition().y, kShortestList);
  UiRect& rect = UiRect::Of(list);
  // With the pivot at the foot, a height of 1050 and no scroll give -1050, which puts the top edge
  // at the start.
  rect.SetSizeDelta({rect.SizeDelta().x, height}).SetAnchoredPosition({0, scrolled - height});
  return true;
}

bool IsRoundOnScreen() { return mc::State == UserState::PLAYING || mc::State == UserState::DEAD; }

void PlayPurchaseSound() { SoundManager::Play(SoundManager::instance, &SoundManager::diamond); }
