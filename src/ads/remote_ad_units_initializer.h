#pragma once

#include <string>

#include "ads/ad_settings.h"
#include "engine/scene/component.h"

namespace BriskoApi {
class BKAPI;
}

namespace BriskoSDK {

/// The ad units that the platform has set up for this app.
struct RemoteAdIdsData {
  std::string banner, rewarded, interstitial;
  std::string interstitialHigh, interstitialMedium, rewardedHigh, rewardedMedium;

  void Fields(hx::FieldList& field);
};

/// Fetches the ad-unit ids from the backend, or else from a public file.
class RemoteAdUnitsInitializer final : public hx::Component {
 public:
  /// Of the store that holds the public file.
  std::string fileStoreAddress;

  void Initialise(hx::Ref<BriskoApi::BKAPI> api);
  /// Whether the fetch has ended, with or without ids.
  bool IsInitialised() const { return _isInitialised; }
  /// Writes the ids and the waterfalls made of them into `settings`. Without ids it changes
  /// nothing.
  AdSettings& ApplySettings(AdSettings& settings) const;

 private:
  void RequestFallbackData();
  hx::Routine RequestFallbackDataRoutine();
  static bool Read(const std::string& answer);

  bool _isInitialised = false;
};

}  // namespace BriskoSDK
