#pragma once

#include <string>

#include "sdk/core/bk_meta_component_config.h"

namespace BriskoSDK {

class AppOpenAdsHandler;

/// The settings of the full-screen ads that greet highly trusted users at launch, or on their
/// return from the background.
class AppOpenAds final : public BKMetaComponentConfig {
 public:
  std::string adUnitId = "unused";
  bool isAppOpenAdsEnabled = false;
  bool isColdLaunchEnabled = false;
  bool isSoftLaunchEnabled = false;
  /// The least time in the background before a soft-launch ad.
  int softLaunchCooldownInSec = 0;
  /// Returns from the background per soft-launch ad; 0 means never.
  int minAmountOfWakeUpsToActivate = 0;
  int minSessionsToActivate = 0;
  /// A cold-launch ad needs the previous launch to be less long ago than this.
  int maxAbsenceIntervalInSec = 0;
  /// Seconds to wait for a network at the start.
  float timeWaitStart = 5;

  void Fields(hx::FieldList& field) override;

  hx::Ref<AppOpenAdsHandler> GetHandler() const;
  // Both are false without a handler.
  bool IsShowing() const;
  bool IsWaitingColdStart() const;
};

}  // namespace BriskoSDK
