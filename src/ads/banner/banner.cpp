/*
 * Runs the banner from creation to hiding, keeping the wish to show it apart from its load state.
 * Init subscribes and creates, the load event leads to OnLoaded, and Show makes the banner visible
 * once it is both loaded and allowed. _showOnLoad holds the wish and _status the state, so a Show
 * that comes too early is carried out later. The With functions belong before Init, which already
 * uses the create action and the overlay.
 */
#include "ads/banner/banner.h"

#include "ads/ad_sdks.h"
#include "ads/counters/ads_counters.h"
#include "base/text.h"

namespace BriskoSDK::Ads {

using namespace hx;

void Banner::CreatePlain(const std::string& adUnitId, platform::BannerPosition position) {
  Mediation().CreateBanner(adUnitId, position);
  Mediation().SetBannerWidth(adUnitId, kWidth);
}

Banner& Banner::WithCustomCreateAction(CreateAction create) {
  actionCreateBanner = std::move(create);
  return *this;
}

Banner& Banner::WithBannerOverlay(Callback<void(bool)> overlay) {
  actionOverlay = std::move(overlay);
  return *this;
}

Banner& Banner::WitCustomCondition(Predicate condition) {
  IsAllowed = std::move(condition);
  return *this;
}

void Banner::Init(const std::string& identifier, bool isShowOnInit) {
  _identifier = identifier;
  if (IsBlank(identifier)) return;
  // Subscribes before creating, so that no event of the creation is missed, and only once, so that
  // a second Init does not handle events twice.
  if (!std::exchange(_isSubscribed, true)) Subscribe();
  actionCreateBanner(identifier, platform::BannerPosition::BottomCenter);
  actionOverlay(true);
  _showOnLoad = isShowOnInit;
  // Nothing has been loaded at this point as a rule, so this mostly records the wish that OnLoaded
  // then fulfils.
  if (isShowOnInit) Show("");
}

void Banner::Subscribe() {
  platform::AdFormatEvents& events = Mediation().Events(platform::AdFormat::Banner);
  events.loaded.Add(this, [this](const std::string& adUnitId, const AdInfo&) {
    // The events cover the whole banner format, so those of other ad units are filtered out by id,
    // ignoring case.
    if (EqualsIgnoreCase(adUnitId, _identifier)) OnLoaded();
  });
  events.loadFailed.Add(this, [this](const std::string& adUnitId, const std::string&) {
    if (!EqualsIgnoreCase(adUnitId, _identifier)) return;
    _status = AdStatus::NOT_LOADED;
    OnAdLoadFailed.Raise();
  });
  events.clicked.Add(this, [this](const std::string& adUnitId, const AdInfo& info) {
    if (EqualsIgnoreCase(adUnitId, _identifier)) OnAdClicked.Raise(adUnitId, info);
  });
  // Opening the ad's own page and coming back from it leave the banner as it was.
  events.expanded.Add(this, [](const std::string&, const AdInfo&) {});
  events.collapsed.Add(this, [](const std::string&, const AdInfo&) {});
}

void Banner::OnLoaded() {
  // A reload of a visible banner also comes through here. Its status drops from SHOWING to LOADED,
  // so Show runs in full again, with its counter and event.
  _status = AdStatus::LOADED;
  OnAdLoaded.Raise();
  if (!IsAllowed()) {
    if (_showOnLoad) OnShowBlockedByPolicy.Raise();
    // Hides without clearing _showOnLoad, so the banner can still appear when the condition later
    // allows it.
    SuppressVisibility();
  } else if (_showOnLoad) {
    Show("");
  }
}

void Banner::Show(const std::string& placement) {
  // The wish is recorded before any early return, and the placement is passed on even if the
  // banner has not loaded yet.
  _showOnLoad = true;
  if (_status == AdStatus::SHOWING) return;
  if (!IsBlank(placement)) Mediation().SetBannerPlacement(_identifier, placement);
  if (_status != AdStatus::LOADED) return;
  if (!IsAllowed()) return OnShowBlockedByPolicy.Raise();

  actionOverlay(true);
  _status = AdStatus::SHOWING;
  AdsCounters::CallOnShowingStart(AdUnitType::banner);
  Mediation().ShowBanner(_identifier);
  OnBannerShow.Raise(true);
}

void Banner::Hide() {
  _showOnLoad = false;
  SuppressVisibility();
}

void Banner::SuppressVisibility() {
  Mediation().HideBanner(_identifier);
  // A visible banner goes back to LOADED, so a later Show needs no new load. Other states, such as
  // NOT_LOADED, are kept.
  if (_status == AdStatus::SHOWING) _status = AdStatus::LOADED;
  actionOverlay(false);
  OnBannerShow.Raise(false);
}

void Banner::RequestMediatedReload() {
  if (!IsBlank(_identifier)) Mediation().Load(platform::AdFormat::Banner, _identifier);
}

void Banner::OnPause(bool isPause) {
  // On return to the app, a wanted banner that was suppressed gets another chance. If it is
  // already showing, Show returns early.
  if (!isPause && _isSubscribed && _showOnLoad && IsAllowed()) Show("");
}

}  // namespace BriskoSDK::Ads
