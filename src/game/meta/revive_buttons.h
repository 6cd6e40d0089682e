#pragma once

#include "game/meta/widgets.h"

/// The button that pays for a revive.
class guidRevive : public hx::Component {
 public:
  void OnClick();
};

/// Makes the button on its object play a video for a free revive.
class ReviveByRewardedVideo : public hx::Component {
 public:
  void OnCreate() override;

  void ShowAds();
  void OnRewarded(bool rewarded);
};

/// A button that plays a video: for three revives when it registers the time, else for a free one.
class seeAdGetRevive : public hx::Component {
 public:
  void onClick(bool registerTime) { startADS(registerTime); }
  void startADS(bool registerTime);
  /// Notes that the start screen's offer was taken now.
  void RegisterTime();
};

/// Labels for how far the player got and what going on costs.
class FirstReviveInit : public hx::Component {
 public:
  void Init(float percent, int pay);

  hx::Ref<hx::Label> m_per, m_pay;
};
