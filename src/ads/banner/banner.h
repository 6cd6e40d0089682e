#pragma once

#include <string>

#include "ads/ad_types.h"

namespace BriskoSDK::Ads {

/// The one banner. It remembers that a show is wanted, and carries that out once the banner has
/// loaded and its condition holds.
class Banner final : public hx::Tracked {
 public:
  using CreateAction = hx::Callback<void(const std::string& adUnitId, platform::BannerPosition)>;

  /// In density-independent pixels.
  static constexpr int kWidth = 320;

  hx::Event<> OnAdLoaded;
  hx::Event<> OnAdLoadFailed;
  /// The banner is loaded and wanted, but its condition refuses it.
  hx::Event<> OnShowBlockedByPolicy;
  platform::AdEvent OnAdClicked;
  hx::Event<bool> OnBannerShow;

  /// Creates the mediation's banner, with nothing before it.
  static void CreatePlain(const std::string& adUnitId, platform::BannerPosition position);

  Banner& WithCustomCreateAction(CreateAction create);
  Banner& WithBannerOverlay(hx::Callback<void(bool)> overlay);
  Banner& WitCustomCondition(hx::Predicate condition);

  /// A blank identifier means no banner.
  void Init(const std::string& identifier, bool isShowOnInit);
  AdStatus Status() const { return _status; }
  const std::string& Identifier() const { return _identifier; }
  bool IsBannerShowDesired() const { return _showOnLoad; }

  void Show(const std::string& placement);
  void Hide();
  /// Hides the banner, but leaves it wanted.
  void SuppressVisibility();
  void RequestMediatedReload();
  void OnPause(bool isPause);

 private:
  void Subscribe();
  void OnLoaded();

  CreateAction actionCreateBanner = &CreatePlain;
  hx::Callback<void(bool)> actionOverlay;
  hx::Predicate IsAllowed = [] { return true; };
  AdStatus _status = AdStatus::NOT_INITIALIZED;
  std::string _identifier;
  bool _showOnLoad = false;
  bool _isSubscribed = false;
};

}  // namespace BriskoSDK::Ads
