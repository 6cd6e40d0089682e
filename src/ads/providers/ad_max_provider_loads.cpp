// What goes with each load: the price floor, and for the first load of a kind a header bid.

#include "ads/ad_sdks.h"
#include "ads/providers/ad_max_provider.h"
#include "ads/providers/pre_bid.h"
#include "base/numbers.h"
#include "engine/storage/stored.h"

namespace BriskoSDK {

using namespace hx;

using platform::AdFormat;

namespace {

constexpr const char* kFloorParameter = "cH1Zm";
constexpr double kImpressionsPerEcpm = 1000;

/// The stored settings of one kind's price floor.
struct FloorKeys {
  // The price from the latest load with revenue above 0, written by OnLoaded as the base of the
  // next floor.
  const char* ecpm;
  // Written only when a floor is set, so it keeps its old value through loads that go without one.
  const char* floor;
  // 1 or 0, rewritten by each call of SetPriceFloor.
  const char* floorUsed;
};
constexpr FloorKeys kInterKeys{"BK_AdV2_InterEcpm", "BK_AdV2_InterEcpmFloor",
                               "BK_AdV2_InterEcpmFloorUsed"};
constexpr FloorKeys kRewardedKeys{"BK_AdV2_RewardedEcpm", "BK_AdV2_RewardedEcpmFloor",
                                  "BK_AdV2_RewardedEcpmFloorUsed"};

/// One kind's share of the settings.
struct Pricing {
  FloorKeys keys;
  bool isV2;
  float firstImpEcpm;
  float ecpmMultiplier;
  int videoWidth;
  int videoHeight;
  std::string slotId;
};

// The values are matched to the fields of Pricing by position. Swapping two neighbours of the same
// type, such as width and height, would still compile.
Pricing PricingOf(AdFormat format, const AdSettings& s) {
  if (format == AdFormat::Rewarded) {
    return {kRewardedKeys,
            s.isRewardedDynamicAdUnitsV2Enabled,
            s.rewardedFirstImpEcpm,
            s.rewardedEcpmMultiplier,
            s.amazonRewardedVideoWidth,
            s.amazonRewardedVideoHeight,
            s.amazonRewardedVideoSlotId};
  }
  return {kInterKeys,
          s.isInterDynamicAdUnitsV2Enabled,
          s.interFirstImpEcpm,
          s.interEcpmMultiplier,
          s.amazonInterWidth,
          s.amazonInterHeight,
          s.amazonInterstitialSlotId};
}

}  // namespace

void AdMaxProvider::CreateLoader(Kind& kind, const std::vector<std::string>& waterfall,
                                 bool isWaterfallOn, Text singleUnit) {
  // An empty waterfall falls back to the single unit, so `adUnitIds` has at least one entry and
  // SetPriceFloor can call front() on it.
  kind.isMultiAdUnits = isWaterfallOn && !waterfall.empty();
  kind.adUnitIds = kind.isMultiAdUnits ? waterfall : std::vector{singleUnit};
  kind.loader =
      std::make_unique<DynamicAdLoader>(kind.adUnitIds, *_settings, *_runner, kind.IsRewarded());
  // The actions hold `kind` by reference, so it must stay in place as long as its loader. Both
  // kinds are members of the provider and own their loaders.
  kind.loader->SetActions([this, &kind](Text id) { Load(kind, id); },
                          [&kind](Text id) { return Mediation().IsReady(kind.format, id); },
                          [&kind](Text id) { Mediation().Show(kind.format, id, ""); },
                          [this, &kind](Text, Text) {
                            if (kind.IsRewarded()) OnRewardedHide.Raise(false);
                          });
}

void AdMaxProvider::Load(Kind& kind, Text adUnitId) {
  SetPriceFloor(kind, adUnitId);
  // The capture copies the string behind the reference, so the action can still run after this
  // call has returned.
  const Action load{this, [format = kind.format, adUnitId] { Mediation().Load(format, adUnitId); }};
  // The flag belongs to the kind and not to the unit: if the first unit fails, the second one
  // loads without asking for a bid.
  if (std::exchange(kind.hasAskedForBid, true)) return load();
  const Pricing pricing = PricingOf(kind.format, *_settings);
  PreBid(kind.format, adUnitId, pricing.slotId, pricing.videoWidth, pricing.videoHeight, load);
}

// Only the first unit of the list gets a floor, and only in the second version. With a stored eCPM
// of 12 and a multiplier of 1.5 the floor is 18; until a price has been stored, the
// first-impression setting takes its place.
void AdMaxProvider::SetPriceFloor(const Kind& kind, Text adUnitId) const {
  const Pricing pricing = PricingOf(kind.format, *_settings);
  const bool hasFloor = pricing.isV2 && adUnitId == kind.adUnitIds.front();
  if (hasFloor) {
    const float floor =
        Stored::GetFloat(pricing.keys.ecpm, pricing.firstImpEcpm) * pricing.ecpmMultiplier;
    Stored::SetFloat(pricing.keys.floor, floor);
    Mediation().SetUnitParameter(kind.format, adUnitId, kFloorParameter, ToText(floor));
  }
  // This describes the latest load only. When the first unit fails and the second is tried, it
  // turns to 0 while the stored floor is still the first unit's.
  Stored::SetInt(pricing.keys.floorUsed, hasFloor);
  Stored::Flush();
}

void AdMaxProvider::OnLoaded(Kind& kind, Text adUnitId, const AdInfo& info) {
  if (!info) return;
  const Pricing pricing = PricingOf(kind.format, *_settings);
  // A load without revenue keeps the earlier price. The price is stored per kind, whichever unit
  // loaded, so a cheap fill further down the list lowers the first unit's next floor.
  if (pricing.isV2 && info->revenue > 0) {
    Stored::SetFloat(pricing.keys.ecpm, static_cast<float>(info->revenue * kImpressionsPerEcpm));
    Stored::Flush();
  }
  kind.loader->OnAdLoaded(adUnitId);
}

// Goes straight to the mediation, past the loader's pass, the price floor and the bid.
void AdMaxProvider::LoadRewarded(Text adUnitId, AdResultCallback) {
  Mediation().Load(AdFormat::Rewarded, adUnitId);
}

void AdMaxProvider::RestartLoading(Kind& kind) {
  if (!kind.loader) return;
  // A running pass would make StartDynamicLoading return at once, so it is ended first. Its
  // callback is dropped, so a show waiting in WaitForAd for that pass waits until its deadline.
  kind.loader->Reset(/*clearFailureCounts=*/false);
  kind.loader->StartDynamicLoading();
}

DynamicAdLoader::DebugInfo AdMaxProvider::GetInterstitialLoaderDebugInfo() const {
  return _interstitial.loader ? _interstitial.loader->GetDebugInfo() : DynamicAdLoader::DebugInfo{};
}

DynamicAdLoader::DebugInfo AdMaxProvider::GetRewardedLoaderDebugInfo() const {
  return _rewarded.loader ? _rewarded.loader->GetDebugInfo() : DynamicAdLoader::DebugInfo{};
}

void AdMaxProvider::ResetInterstitialFailureCounts() {
  // Units that the first version had given up on can be tried again. A running pass goes on.
  if (_interstitial.loader) _interstitial.loader->ResetFailureCounts();
}

void AdMaxProvider::ResetRewardedFailureCounts() {
  if (_rewarded.loader) _rewarded.loader->ResetFailureCounts();
}

float AdMaxProvider::GetV2StoredInterEcpm(float fallback) {
  return Stored::GetFloat(kInterKeys.ecpm, fallback);
}

float AdMaxProvider::GetV2StoredRewardedEcpm(float fallback) {
  return Stored::GetFloat(kRewardedKeys.ecpm, fallback);
}

float AdMaxProvider::GetV2StoredInterEcpmFloor(float fallback) {
  return Stored::GetFloat(kInterKeys.floor, fallback);
}

float AdMaxProvider::GetV2StoredRewardedEcpmFloor(float fallback) {
  return Stored::GetFloat(kRewardedKeys.floor, fallback);
}

bool AdMaxProvider::GetV2StoredInterEcpmFloorUsed() {
  return Stored::GetInt(kInterKeys.floorUsed) != 0;
}

bool AdMaxProvider::GetV2StoredRewardedEcpmFloorUsed() {
  return Stored::GetInt(kRewardedKeys.floorUsed) != 0;
}

}  // namespace BriskoSDK
