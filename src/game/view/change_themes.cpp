/*
 * Turns a game type and a table row into a theme and puts its background, effect and ambient light
 * into the scene. The chosen theme is kept for m_chooseTheme, which finds the component by name
 * once and then reuses it.
 */
#include "game/view/change_themes.h"

#include "engine/render/lighting.h"
#include "game/core/mc.h"
#include "game/core/objects.h"

using namespace hx;

namespace {

// Themes 1 to 4 give 1, themes 0, 5, 10 and 11 upwards give 2, and themes 6 to 9 give 0.
int GlassStyleOf(int themeIndex) {
  if (themeIndex >= 1 && themeIndex <= 4) return 1;
  return themeIndex >= 11 || themeIndex % 5 == 0 ? 2 : 0;
}

void ReplaceShownChild(Ref<Object> parent, const Template& replacement) {
  if (!parent) return;
  // Must come before Instantiate, or the new child would be hidden as well.
  HideChildren(*parent);
  if (replacement) Instantiate(replacement, {.parent = parent});
}

}  // namespace

Ref<Theme> ChangeThemes::m_chooseTheme() {
  if (!instance) {
    if (const Ref<Object> holder = FindByName("colorScheme"))
      instance = holder->Get<ChangeThemes>();
  }
  return instance ? instance->m_chooseThemeInstance : nullptr;
}

void ChangeThemes::change(int gameType, int index) {
  // Row 15 stays 15, row 16 becomes 1 and row 30 becomes 0.
  const int themeIndex = getLevelType(index);
  if (const Ref<mc> ball = mc::Instance()) ball->isGlass = GlassStyleOf(themeIndex);
  SetShown(m_BackGroundBase, false);

  m_chooseThemeInstance = FindTheme(gameType, themeIndex);
  if (!m_chooseThemeInstance) return;
  const Theme& theme = *m_chooseThemeInstance;
  // `kClear` marks a theme that has no light of its own.
  Lighting::Current().ambient =
      theme.m_ThemeLight == kClear ? theme.m_baseLight : theme.m_ThemeLight;
  ReplaceShownChild(m_BackGroundParent, theme.m_BackGround);
  if (theme.m_Effect) ReplaceShownChild(m_EffectParent, theme.m_Effect);
}

Ref<Theme> ChangeThemes::FindTheme(int gameType, int themeIndex) const {
  Ref<Object> holder = gameType >= 1 ? nullptr : EntryAt(m_Themes, themeIndex);
  if (!holder) holder = m_BossTheme;
  return holder ? holder->Get<Theme>() : nullptr;
}
