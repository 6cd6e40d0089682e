// Whether an ad may show now, and if not, why.

#include "ads/ad_networks_manager.h"
#include "ads/providers/ad_max_provider.h"
#include "base/clock.h"
#include "base/numbers.h"

namespace BriskoSDK {

using namespace hx;

namespace {
// Measured from the last accepted rewarded request, as ShowRewardedVideo stores the time only
// after its check has passed.
constexpr double kSecondsBetweenRewardedRequests = 0.5;
// Longer than the gap for interstitials, TIME_CHECK_AFTER_INTER, and counted from the last ad of
// whatever kind.
constexpr float kSecondsFromAnyAdToRewarded = 3;
}  // namespace

// The type's numeric value is the index into an array of four lists, so a new AdType beyond 3
// needs a larger array.
void AdNetworksManager::AddAdsAllowChecker(AdType type, Predicate checker) {
  _isAdsAllowedByTypeDict[static_cast<size_t>(type)].Add(std::move(checker));
}

void AdNetworksManager::RemoveAdsAllowChecker(const AdTypePredicate& checker) {
  _isAdsAllowedPerAdTypeList.Remove(checker);
}

void AdNetworksManager::RemoveAdsAllowChecker(const Predicate& checker) {
  _isAdsAllowedGenericList.Remove(checker);
}

void AdNetworksManager::RemoveAdsAllowChecker(AdType type, const Predicate& checker) {
  _isAdsAllowedByTypeDict[static_cast<size_t>(type)].Remove(checker);
}

// All three lists must agree; the first refusal ends the evaluation, so later checkers may not be
// called and should not rely on side effects.
bool AdNetworksManager::IsAdsAllowed(AdType type) const {
  return _isAdsAllowedPerAdTypeList.AllHold(type) && _isAdsAllowedGenericList.AllHold() &&
         _isAdsAllowedByTypeDict[static_cast<size_t>(type)].AllHold();
}

void AdNetworksManager::EarlyRemoveAllowedCondition(const Predicate& condition) {
  _earlyConditions.Remove(condition);
}

// Before Initialize there are no settings, and the result is the standard text with all numbers
// zero. OTHER has no row of its own and gets the standard one. EARLY uses a single delay for both
// the first and later shows.
AdNetworksManager::Placement AdNetworksManager::PlacementOf(InterNames placement) const {
  if (!settings) return {PLACEMENT_STANDARD};
  const AdSettings& s = *settings;
  switch (placement) {
    case InterNames::EARLY:
      return {PLACEMENT_EARLY, s.interEarlyDelay, s.interEarlyDelay, s.interEarlyAdbreakTime,
              s.interEarlyAdbreakStartCount};
    case InterNames::MIDGAME:
      return {PLACEMENT_MIDGAME, s.interMidgameDelayFirst, s.interMidgameDelay,
              s.interMidgameAdbreakTime, s.interMidgameAdbreakStartCount};
    default:
      return {PLACEMENT_STANDARD, s.interStandardDelayFirst, s.interStandardDelay,
              s.interStandardAdbreakTime, s.interStandardAdbreakStartCount};
  }
}

// The one place where interstitial rules are decided; the public overloads differ only in where
// the delays come from and whether a reason is wanted. The first failing rule sets the reason, so
// the order decides which one a caller sees. Initialisation is tested first because later steps
// dereference what start-up creates.
bool AdNetworksManager::PassesRules(InterNames placement, int delayFirst, int delay,
                                    std::string* reason) const {
  const auto refuse = [reason](const char* why) {
    if (reason) *reason = why;
    return false;
  };
  if (!IsInitialised()) return refuse("[x] Not inited!");
  if (!IsAdsAllowed(AdType::Interstitial)) return refuse("[x] Ads is not allowed");

  const float elapsed = AdsCounters::SecondsSinceLastAdsDisplayed();
  // The first delay applies until this placement has been counted once in the session, while the
  // elapsed time runs from the last ad of any placement. With delayFirst 60, delay 30 and 45
  // seconds elapsed, the first show is refused and a later one gets through.
  const bool isFirst = _adsCounters->Get(placement, AdsCounters::KEY_SHOW).ValueSession() <= 0;
  const auto required = static_cast<float>(isFirst ? delayFirst : delay);
  if (elapsed < required) {
    // The message is built only on demand, which keeps frequent polling without a reason free of
    // string work.
    if (reason) {
      *reason = "[x] Not Allowed by delay (elapsed " + ToFixed(elapsed, 1) + "s / required " +
                ToFixed(required, 1) + "s)";
    }
    return false;
  }
  // A floor for short delays: with a delay of 0 and 1.5 seconds elapsed, the rule above passes but
  // this one refuses. With a delay of 2 or more it has no effect.
  if (elapsed < TIME_CHECK_AFTER_INTER) return refuse("[x] Not allowed: Just after ads.");
  if (!IsAdReady(AdType::Interstitial)) return refuse("[x] Inter is not loaded!");
  if (const char* why = placement == InterNames::EARLY ? WhyNotEarly() : nullptr)
    return refuse(why);

  if (reason) reason->clear();
  return true;
}

// Returns null when the early interstitial may show. The texts are literals, so the pointer stays
// valid for the caller. It expects settings and counters to exist, which PassesRules has
// established by then.
const char* AdNetworksManager::WhyNotEarly() const {
  if (!settings->earlyInterEnabled) return "[x] Early is disabled.";
  if (!IsEarlyAllowedByConditions()) return "[x] Early is not allowed by custom conditions";
  // Any ad already shown in the session makes the early one pointless, not just an earlier early
  // one.
  if (_adsCounters->IsAdsAlreadyShownInSession()) {
    return "[x] Early not needed: another ads is already displayed.";
  }
  if (_adsCounters->Get(InterNames::EARLY, AdsCounters::KEY_SHOW).ValueSession() > 0) {
    return "[x] Early is already shown.";
  }
  return nullptr;
}

bool AdNetworksManager::EvaluateCanShowInterstitial(InterNames placement, int delayFirst, int delay,
                                                    std::string& reason) const {
  return PassesRules(placement, delayFirst, delay, &reason);
}

bool AdNetworksManager::IsCanShowInterstitial(InterNames placement) const {
  const Placement row = PlacementOf(placement);
  return PassesRules(placement, row.delayFirst, row.delay, nullptr);
}

bool AdNetworksManager::IsCanShowInterstitial(InterNames placement, std::string& reason) const {
  const Placement row = PlacementOf(placement);
  return PassesRules(placement, row.delayFirst, row.delay, &reason);
}

bool AdNetworksManager::IsCanShowInterstitial(InterNames placement, int delayFirst,
                                              int delay) const {
  return PassesRules(placement, delayFirst, delay, nullptr);
}

bool AdNetworksManager::IsCanShowInterstitial(InterNames placement, int delayFirst, int delay,
                                              std::string& reason) const {
  return PassesRules(placement, delayFirst, delay, &reason);
}

bool AdNetworksManager::IsInterEarlyShowedAlready() const {
  return _adsCounters->Get(PLACEMENT_EARLY, AdsCounters::KEY_SHOW).ValueSession() > 0;
}

// Also moves the placement past its first show, so from then on PassesRules applies the normal
// delay instead of delayFirst.
void AdNetworksManager::IncrementShowCounter(InterNames placement) {
  _adsCounters->Get(placement, AdsCounters::KEY_SHOW).Add();
}

// Answers false before Initialize, when there is no provider yet.
bool AdNetworksManager::IsAdReady(AdType type) const {
  return _adMaxProvider && _adMaxProvider->IsAdReady(type);
}

bool AdNetworksManager::RewardedVideoLoaded() const { return IsAdReady(AdType::Rewarded); }

// An accepted request at second 10.0 blocks one at 10.3 but not one at 10.5. The short gap catches
// double taps during the time before the ad is counted as displayed; after that the three-second
// rule takes over.
bool AdNetworksManager::IsCanShowRewarded() const {
  const double sinceRequest = (WallClock::UtcNow() - _timeCallRewarded).TotalSeconds();
  return IsInitialised() && sinceRequest >= kSecondsBetweenRewardedRequests &&
         AdsCounters::SecondsSinceLastAdsDisplayed() >= kSecondsFromAnyAdToRewarded &&
         RewardedVideoLoaded();
}

}  // namespace BriskoSDK
