#pragma once

#include "game/meta/widgets.h"

/// The level-complete panel: the time used, the stamina reward and the way to the next skin.
class GameOverPanel : public hx::Component {
 public:
  void OnEnable() override;

  hx::Ref<hx::Label> _finishLevelText, _finishTimeText, _finishSpiritText;
  hx::Ref<hx::Object> _finishSpirit;
  hx::Ref<hx::Object> finishSkinBar;
  hx::Ref<hx::Label> finishSkinText;
  hx::Ref<hx::Image> finishSkinIcon, finishSkinBarProcess;

 private:
  void ShowNextSkin();
  void SetSkinViewShown(bool shown);
};
