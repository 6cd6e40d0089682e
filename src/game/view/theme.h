#pragma once

#include "base/color.h"
#include "engine/scene/object.h"
#include "game/core/forward.h"

/// Decides which decorations a layer keeps.
enum class ThemeType {
  Defualt = 0,
  /// Glass.
  Boli = 1,
  Cake = 2,
  /// Space.
  TaiKong = 3,
  /// City.
  ChenShi = 4,
  /// Fruit.
  ShuiGuo = 5,
  /// Dragon fruit.
  ShuiGuo_HuoLongGuo = 6,
};

/// The look of a level. Any template or material may be absent.
class Theme final : public hx::Component {
 public:
  ThemeType m_ThemeType = ThemeType::Defualt;
  hx::Template m_BackGround;
  hx::Template m_Effect;
  /// The pole.
  hx::Ref<hx::Material> m_ClinderMat;
  /// Plain segments.
  hx::Ref<hx::Material> m_Panzi;
  /// Segments tagged "chenshi".
  hx::Ref<hx::Material> x_Panzi;
  /// Deadly segments.
  hx::Ref<hx::Material> m_DiePanzi;
  /// The ambient light while `m_ThemeLight` is all zeros.
  hx::Color m_baseLight;
  hx::Color m_ThemeLight = hx::kClear;
};
