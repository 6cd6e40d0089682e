#pragma once

#include <vector>

#include "game/view/theme.h"

/// Picks the level's theme and shows its background, effect and light. Lives on "colorScheme".
class ChangeThemes final : public hx::Component {
 public:
  static inline hx::Ref<ChangeThemes> instance;

  /// The theme of the level, or none before the first change.
  static hx::Ref<Theme> m_chooseTheme();
  /// The index into `m_Themes` for a table row: 0 to 15 as they are, the rest modulo 15.
  static int getLevelType(int index) { return index > 15 ? index % 15 : index; }

  hx::Ref<hx::Object> m_BackGroundParent;
  hx::Ref<hx::Object> m_EffectParent;
  /// What is seen before the first change.
  hx::Ref<hx::Object> m_BackGroundBase;
  /// For every level that is not a normal one, and for gaps in `m_Themes`.
  hx::Ref<hx::Object> m_BossTheme;
  /// Objects that carry a `Theme`, for the indices 0 to 15.
  std::vector<hx::Ref<hx::Object>> m_Themes;

  void change(int gameType, int index);

 private:
  hx::Ref<Theme> FindTheme(int gameType, int themeIndex) const;

  hx::Ref<Theme> m_chooseThemeInstance;
};
