#pragma once

#include <string>

#include "standin/ads/ad_art.h"

namespace standin {

/// A test ad that covers the screen. Its object is "FullScreenAd", with the buttons "AdClick",
/// "AdClose" and, while a reward is still to be earned, "AdSkip".
struct FullScreenAd {
  const Creative& creative;
  /// What sort of ad it says it is.
  std::string kind;
  /// Real seconds until "AdClose" appears.
  double seconds = 1;
  /// Makes it a rewarded video. Runs once it has been watched to its end.
  hx::Action onReward;
  hx::Action onClick;
  hx::Action onClosed;
};

/// Takes all input and pauses the app, as a phone does. The app is resumed before `onClosed`.
void ShowFullScreenAd(const FullScreenAd& ad);

}  // namespace standin
