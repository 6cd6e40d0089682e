#pragma once

#include "game/meta/widgets.h"

/// Counts the layers passed and left during a hell stage.
class HellInfoPanel : public hx::Component {
 public:
  void OnEnable() override;

  void Set(int passed, int left);
  void Show(bool visible) { Owner().SetActive(visible); }
  void Close() { Show(false); }

  hx::Ref<hx::Label> _currentText, _remainText;
};
