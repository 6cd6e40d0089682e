#pragma once

#include <string_view>

#include "game/meta/widgets.h"

/// The countdown of the limited offer. It runs only while it is on screen, over all launches.
class TimeCountDownShowGift : public hx::Component {
 public:
  static constexpr float fLimit = 900;
  static constexpr float fLimit1 = 300;
  static constexpr float fLimit2 = 600;
  /// The gifts that make up the offer. Buying either ends it.
  static constexpr int kGiftIds[] = {12, 18};

  void OnStart() override;
  void OnFrame() override;

  hx::Ref<hx::Object> _close;
  hx::Ref<hx::Label> timeLeft, timeLeft2, timeLeft3;

 private:
  void ShowText(std::string_view text);
  void End();

  float nTimePass = 0;
};
