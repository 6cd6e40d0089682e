/*
 * Works through a list of ad units one load at a time, driven by the SDK's reports and two timers.
 * StartDynamicLoading opens a pass and LoadNext requests a unit; a load ends the pass, while a
 * failure or timeout schedules the next unit after a short pause. `_current` is set only during a
 * pass, and reports of loads or failures for other units are dropped by comparing with it.
 * SetActions must come before the first pass, because loading and readiness checks go through its
 * callbacks.
 */
#include "ads/providers/dynamic_ad_loader.h"

#include <algorithm>

#include "ads/ad_settings.h"
#include "base/static_reset.h"

namespace BriskoSDK {

using namespace hx;

using enum AdUnitLoadStatus;

namespace {

using Debug = DynamicAdLoaderDebug;

constexpr float kPauseAfterFailure = 0.1f;

const StaticReset kReset{[] {
  Debug::ForceFailInterstitial0 = Debug::ForceFailInterstitial1 = false;
  Debug::ForceFailInterstitial2 = Debug::ForceFailRewarded0 = Debug::ForceFailRewarded1 = false;
}};

}  // namespace

const char* NameOf(AdUnitLoadStatus status) {
  // In the order of the enumerators, since the status is used as the index: Loaded is 2 and gives
  // the third name.
  constexpr const char* kNames[] = {"NotLoaded", "Loading", "Loaded", "Failed"};
  return kNames[static_cast<int>(status)];
}

DynamicAdLoader::DynamicAdLoader(std::vector<std::string> unitIds, const AdSettings& settings,
                                 Component& runner, bool isRewarded)
    : adUnitIds(std::move(unitIds)),
      settings(settings),
      _runner(runner),
      isRewarded(isRewarded),
      isV2(isRewarded ? settings.isRewardedDynamicAdUnitsV2Enabled
                      : settings.isInterDynamicAdUnitsV2Enabled) {
  // Enters every unit in both maps. IsEligible and FindLoadable dereference what Find returns
  // without a check and rely on this.
  Reset(true);
}

void DynamicAdLoader::SetActions(UnitAction load, UnitCheck isReady, UnitAction show,
                                 FailureCallback onFailed) {
  loadAction = std::move(load);
  isReadyAction = std::move(isReady);
  showAction = std::move(show);
  onLoadFailedCallback = std::move(onFailed);
}

void DynamicAdLoader::StartDynamicLoading(AdResultCallback onResult) {
  if (isDynamicLoading) return;
  if (IsAnyAdReady()) return onResult(true);
  for (size_t i = 0; i < adUnitIds.size(); ++i) {
    // No unit is ready, so one that counts as loaded has lost its ad.
    AdUnitLoadStatus& status = adUnitStatusMap[adUnitIds[i]];
    // Units that the first version has given up on stay Failed, and the pass skips them.
    if (status == Loaded || (status == Failed && IsEligible(i))) status = NotLoaded;
  }
  isDynamicLoading = true;
  onLoadResult = std::move(onResult);
  LoadNext(0);
}

const std::string* DynamicAdLoader::GetReadyAdUnitId() const {
  for (const auto& [id, status] : adUnitStatusMap) {
    // The status alone is not enough, as a loaded ad can be lost before it is shown; the SDK has
    // to confirm it.
    if (status == Loaded && isReadyAction(id)) return &id;
  }
  return nullptr;
}

void DynamicAdLoader::ShowReadyAd(const std::string& fallbackAdUnitId) {
  if (const std::string* ready = GetReadyAdUnitId()) return showAction(*ready);
  if (!fallbackAdUnitId.empty()) showAction(fallbackAdUnitId);
}

void DynamicAdLoader::OnAdLoaded(const std::string& adUnitId) {
  // A unit that loads during the pause after its timeout is still current and is accepted, and
  // EndPass then cancels the planned next unit. Once the pass has moved on, a late load is
  // ignored.
  if (!IsCurrent(adUnitId)) return;
  if (IsForcedToFail(*_current)) return OnAdLoadFailed(adUnitId, "Debug force-fail");
  adUnitStatusMap[adUnitId] = Loaded;
  EndPass(true);
}

void DynamicAdLoader::OnAdLoadFailed(const std::string& adUnitId, const std::string& error) {
  // A unit that has timed out stays the current one for a moment, but has had its failure.
  if (!IsCurrent(adUnitId) || adUnitStatusMap[adUnitId] != Loading) return;
  loadTimeoutRoutine.Stop();
  ++adUnitFailureCount[adUnitId];
  adUnitStatusMap[adUnitId] = Failed;
  // Going through the timer, and not calling LoadNext directly, keeps units that fail at once from
  // recursing without end.
  _nextUnitRoutine =
      _runner.RunAfter(kPauseAfterFailure, [this, next = *_current + 1] { LoadNext(next); });
  onLoadFailedCallback(adUnitId, error);
}

void DynamicAdLoader::OnAdHidden(const std::string& adUnitId) {
  AdUnitLoadStatus* status = adUnitStatusMap.Find(adUnitId);
  // A unit that is being loaded keeps its status. OnAdLoadFailed ignores units that are not
  // Loading, so a change here would lose its failure or timeout and stall the pass.
  if (status && *status != Loading) *status = NotLoaded;
  StartDynamicLoading();
}

void DynamicAdLoader::Reset(bool clearFailureCounts) {
  // Cleared before EndPass, which would otherwise report false to the waiting caller.
  onLoadResult = nullptr;
  EndPass(false);
  for (const std::string& id : adUnitIds) adUnitStatusMap[id] = NotLoaded;
  if (clearFailureCounts) ResetFailureCounts();
}

void DynamicAdLoader::ResetFailureCounts() {
  for (auto& [id, status] : adUnitStatusMap) {
    // Only this sets a count back; a successful load leaves it as it is.
    adUnitFailureCount[id] = 0;
    if (status == Failed) status = NotLoaded;
  }
}

DynamicAdLoader::DebugInfo DynamicAdLoader::GetDebugInfo() const {
  DebugInfo info{adUnitIds, CurrentAdUnitId(), "", -1, adUnitStatusMap, adUnitFailureCount};
  if (const std::string* ready = GetReadyAdUnitId()) {
    info.ReadyAdUnitId = *ready;
    info.ReadyIndex = static_cast<int>(std::ranges::find(adUnitIds, *ready) - adUnitIds.begin());
  }
  return info;
}

bool DynamicAdLoader::IsCurrent(const std::string& adUnitId) const {
  return _current && adUnitIds[*_current] == adUnitId;
}

bool DynamicAdLoader::IsEligible(size_t position) const {
  // The last unit stays eligible whatever its count, so a pass always has something to try. With
  // `interLoadRetries` at 3, an earlier unit in the first version is dropped after its third
  // failure.
  return position + 1 == adUnitIds.size() || isV2 ||
         *adUnitFailureCount.Find(adUnitIds[position]) < settings.interLoadRetries;
}

bool DynamicAdLoader::IsForcedToFail(size_t position) const {
  switch (position) {
    case 0: return isRewarded ? Debug::ForceFailRewarded0 : Debug::ForceFailInterstitial0;
    case 1: return isRewarded ? Debug::ForceFailRewarded1 : Debug::ForceFailInterstitial1;
    // Rewarded lists have switches for their first two positions only.
    case 2: return !isRewarded && Debug::ForceFailInterstitial2;
    default: return false;
  }
}

std::optional<size_t> DynamicAdLoader::FindLoadable(size_t from) const {
  for (size_t i = from; i < adUnitIds.size(); ++i) {
    const AdUnitLoadStatus status = *adUnitStatusMap.Find(adUnitIds[i]);
    // Failed units qualify too, which is what lets a pass go round the list again.
    if (IsEligible(i) && (status == NotLoaded || status == Failed)) return i;
  }
  return std::nullopt;
}

float DynamicAdLoader::LoadTimeout() const {
  // The first version uses one timeout for both kinds.
  if (!isV2) return settings.interLoadTimeout;
  return isRewarded ? settings.rewardedSkipTimer : settings.interSkipTimer;
}

void DynamicAdLoader::LoadNext(size_t from) {
  _current = FindLoadable(from);
  // Back to the top after the end of the list: when the last of three units fails, `from` is 3,
  // nothing is found, and the search restarts at 0. A single unit is retried in the same way.
  if (!_current) _current = FindLoadable(0);
  if (!_current) return EndPass(IsAnyAdReady());

  const std::string& id = adUnitIds[*_current];
  // The status and the timeout are set before the load is requested, because a load that fails at
  // once is only counted while Loading and has to find the timer it stops.
  adUnitStatusMap[id] = Loading;
  loadTimeoutRoutine.Stop();
  loadTimeoutRoutine =
      _runner.RunAfter(LoadTimeout(), [this, &id] { OnAdLoadFailed(id, "Load timeout"); });
  loadAction(id);
}

void DynamicAdLoader::EndPass(bool isLoaded) {
  StopTimers();
  isDynamicLoading = false;
  _current.reset();
  // Called last, when the pass is fully closed, so the callback may start a new one.
  onLoadResult.Take()(isLoaded);
}

void DynamicAdLoader::StopTimers() {
  loadTimeoutRoutine.Stop();
  _nextUnitRoutine.Stop();
}

}  // namespace BriskoSDK
