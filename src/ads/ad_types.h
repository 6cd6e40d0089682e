#pragma once

#include <string>

#include "base/callback.h"
#include "platform/ad_mediation.h"

namespace BriskoSDK {

using platform::AdInfo;

enum class AdType { Interstitial, Rewarded, Banner, Audio };

/// The placements of an interstitial: the first ad of a session, the break between rounds, a break
/// inside a round, and `OTHER` for calls that bring their own rules.
enum class InterNames { OTHER, EARLY, STANDARD, MIDGAME };
/// The enumerator's name.
const char* NameOf(InterNames placement);

enum class RewardedVideoResponce { NO_REWARD, REWARD, NOT_READY, ERROR };
enum class InitialisationStatus { NOT_INITIALISED, IN_PROGRESS, INITIALISED };
enum class AdStatus { NOT_INITIALIZED, NOT_LOADED, LOADING, LOADED, SHOWING };
enum class AdUnitType { none, banner, interstitial, rewarded_video };

/// Says whether ads of a type may show now.
using AdTypePredicate = hx::Callback<bool(AdType)>;
/// Hears how a load or a show ended.
using AdResultCallback = hx::Callback<void(bool)>;

/// What is kept of one impression. Free space is in MiB, and -1 when it could not be read.
struct AdImpressionStats {
  int ClickCount = 0;
  std::string ImpressionId;
  int FreeSpaceLoadedMB = 0;
  int FreeSpaceHiddenMB = 0;
  int FreeSpacePostImpressionMB = 0;
};

}  // namespace BriskoSDK
