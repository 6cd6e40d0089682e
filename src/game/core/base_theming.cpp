// Base: giving layers the theme's materials, and removing decorations that do not belong.

#include <algorithm>
#include <initializer_list>

#include "engine/render/mesh_renderer.h"
#include "game/core/base.h"
#include "game/core/objects.h"
#include "game/core/tags.h"
#include "game/view/change_themes.h"

using namespace hx;

namespace {

bool HasAnyTag(const Object& object, std::initializer_list<std::string_view> tags) {
  return std::ranges::find(tags, object.Tag()) != tags.end();
}

/// The decorations that depend on the level type.
bool IsFitting(const Object& child) {
  return HasAnyTag(child, {TAG_WALL, TAG_WINDOW, TAG_FENCE, TAG_WARNING_LABELS, TAG_MINER_LAMP});
}

// Only the fittings depend on the level type; other children pass. A fence, for example, is
// dropped from normal and challenge levels and kept in dig levels.
bool BelongsToLevelType(const Object& child, int type) {
  if (!IsFitting(child)) return true;
  switch (type) {
    case Base::kNormalLevel: return child.Tag() == TAG_MINER_LAMP;
    case Base::kChallengeLevel: return HasAnyTag(child, {TAG_WALL, TAG_WINDOW});
    case Base::kDigLevel: return !HasAnyTag(child, {TAG_WALL, TAG_WINDOW});
    default: return true;
  }
}

bool BelongsToTheme(const Object& child, ThemeType theme) {
  // Each of these three tags belongs to a single theme and is decided here, before the rule for
  // fittings.
  if (child.Tag() == TAG_DRAGONFRUIT) return theme == ThemeType::ShuiGuo_HuoLongGuo;
  if (child.Tag() == TAG_CHENSHI) return theme == ThemeType::TaiKong;
  if (child.Tag() == TAG_FAIL_0) return theme == ThemeType::ChenShi;
  // Under ShuiGuo the fittings go as well; under the other themes they may stay.
  return theme != ThemeType::ShuiGuo || !IsFitting(child);
}

void Remove(Object& child) { Destroy(child.SetActive(false)); }

}  // namespace

void Base::ThemeChangeFirstPlatform() {
  const Ref<Theme> theme = ChangeThemes::m_chooseTheme();
  if (!theme || !firstPlatform) return;
  _ApplyThemeChilds(*firstPlatform);
  // Only the theme decides here; the level type has no say in the first platform's decorations.
  for (Object* child : firstPlatform->Children()) HidePlatformPer(theme->m_ThemeType, *child);
}

void Base::HidePlatformsObjectOnStart(ThemeType theme) {
  const Ref<Object> layer = EntryAt(platforms, 0);
  // Themes are compared by their order in the enum, so one that comes after Cake leaves the layer
  // untouched.
  if (!layer || theme > ThemeType::Cake) return;
  for (Object* child : layer->Children()) {
    // Fittings are only switched off here, whereas children that do not belong to the theme are
    // destroyed.
    if (theme != ThemeType::Defualt && IsFitting(*child)) child->SetActive(false);
    HidePlatformPer(theme, *child);
  }
}

void Base::HidePlatformsObject(int index) {
  const Ref<Theme> theme = ChangeThemes::m_chooseTheme();
  const Ref<Object> layer = EntryAt(platforms, index);
  if (!theme || !layer) return;
  for (Object* child : layer->Children()) {
    // A child has to pass both rules to stay: a miner lamp in a normal level fits the level type,
    // but ShuiGuo still removes it.
    if (!BelongsToLevelType(*child, gametype)) Remove(*child);
    HidePlatformPer(theme->m_ThemeType, *child);
  }
}

void Base::HidePlatformPer(ThemeType theme, Object& child) {
  if (!BelongsToTheme(child, theme)) Remove(child);
}

void Base::_ApplyThemeChilds(Object& layer) {
  for (Object* child : layer.Children()) _ApplyTheme(*child);
}

void Base::_ApplyTheme(Object& child) {
  const Ref<Theme> theme = ChangeThemes::m_chooseTheme();
  if (!theme) return;
  // The tag selects the material; a child with none of these three tags keeps its own.
  if (child.Tag() == TAG_UNTAGGED) GiveMaterial(child, theme->m_Panzi);
  if (child.Tag() == TAG_FAIL) GiveMaterial(child, theme->m_DiePanzi);
  if (child.Tag() == TAG_CHENSHI) GiveMaterial(child, theme->x_Panzi);
}

void Base::GiveMaterial(Object& object, Ref<Material> material) {
  const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
  // An object without a renderer, or a theme without this material, changes nothing.
  if (renderer && material) renderer->material = material;
}
