#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_types.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace BriskoSDK {

struct AdSettings;

enum class AdUnitLoadStatus { NotLoaded, Loading, Loaded, Failed };
/// The enumerator's name.
const char* NameOf(AdUnitLoadStatus status);

/// For testers: each switch makes the unit at one position of a waterfall fail although it loaded.
struct DynamicAdLoaderDebug {
  static inline bool ForceFailInterstitial0 = false;
  static inline bool ForceFailInterstitial1 = false;
  static inline bool ForceFailInterstitial2 = false;
  static inline bool ForceFailRewarded0 = false;
  static inline bool ForceFailRewarded1 = false;
};

/// Keeps one full-screen ad loaded from a waterfall of ad units, dearest first. A pass tries one
/// unit at a time and goes round the list until one loads. The first version gives up on a unit
/// that keeps failing, unless it is the last; the second version never does.
class DynamicAdLoader final : public hx::Tracked {
 public:
  using UnitAction = hx::Callback<void(const std::string& adUnitId)>;
  using UnitCheck = hx::Callback<bool(const std::string& adUnitId)>;
  using FailureCallback = hx::Callback<void(const std::string& adUnitId, const std::string& error)>;

  /// A copy of the loader's state, for testers.
  struct DebugInfo {
    std::vector<std::string> AdUnitIds;
    std::string CurrentLoadingAdUnitId;
    std::string ReadyAdUnitId;
    int ReadyIndex = -1;
    hx::OrderedMap<AdUnitLoadStatus> StatusMap;
    hx::OrderedMap<int> FailureCountMap;
  };

  /// `settings` and `runner` must outlast the loader.
  DynamicAdLoader(std::vector<std::string> unitIds, const AdSettings& settings,
                  hx::Component& runner, bool isRewarded);
  ~DynamicAdLoader() override { StopTimers(); }

  void SetActions(UnitAction load, UnitCheck isReady, UnitAction show, FailureCallback onFailed);

  /// Reports true at once when an ad is ready. While a pass runs, `onResult` is dropped.
  void StartDynamicLoading(AdResultCallback onResult = {});
  bool IsLoading() const { return isDynamicLoading; }
  /// Empty when none is being loaded.
  std::string CurrentAdUnitId() const { return _current ? adUnitIds[*_current] : ""; }

  /// The first unit that holds an ad, or null.
  const std::string* GetReadyAdUnitId() const;
  bool IsAnyAdReady() const { return GetReadyAdUnitId() != nullptr; }
  void ShowReadyAd(const std::string& fallbackAdUnitId);

  // What the SDK reports.
  void OnAdLoaded(const std::string& adUnitId);
  void OnAdLoadFailed(const std::string& adUnitId, const std::string& error);
  void OnAdDisplayFailed(const std::string& adUnitId, const std::string& /*error*/) {
    OnAdHidden(adUnitId);
  }
  void OnAdHidden(const std::string& adUnitId);

  /// Ends the pass without its callback and forgets what was loaded.
  void Reset(bool clearFailureCounts);
  void ResetFailureCounts();
  DebugInfo GetDebugInfo() const;

 private:
  bool IsCurrent(const std::string& adUnitId) const;
  bool IsEligible(size_t position) const;
  bool IsForcedToFail(size_t position) const;
  std::optional<size_t> FindLoadable(size_t from) const;
  float LoadTimeout() const;
  void LoadNext(size_t from);
  void EndPass(bool isLoaded);
  void StopTimers();

  const std::vector<std::string> adUnitIds;
  const AdSettings& settings;
  hx::Component& _runner;
  const bool isRewarded;
  const bool isV2;

  UnitAction loadAction;
  UnitCheck isReadyAction;
  UnitAction showAction;
  FailureCallback onLoadFailedCallback;

  hx::OrderedMap<AdUnitLoadStatus> adUnitStatusMap;
  hx::OrderedMap<int> adUnitFailureCount;
  bool isDynamicLoading = false;
  AdResultCallback onLoadResult;
  /// The position of the unit being loaded.
  std::optional<size_t> _current;
  hx::RoutineHandle loadTimeoutRoutine;
  hx::RoutineHandle _nextUnitRoutine;
};

}  // namespace BriskoSDK
