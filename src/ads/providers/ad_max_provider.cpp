/*
 * Runs interstitial and rewarded ads over the mediation and reports impressions of banners and
 * medium rectangles as well. `StartSdk` subscribes to the events, creates a loader for each of the
 * two full-screen kinds and only then starts the mediation. Once that reports itself initialized,
 * the loaders begin to load and the provider is announced as ready. From then on events flow to
 * the loaders, to the impression records and to the provider's own events.
 */
#include "ads/providers/ad_max_provider.h"

#include <algorithm>

#include "ads/ad_sdks.h"
#include "base/text.h"
#include "platform/header_bidding.h"

namespace BriskoSDK {

using namespace hx;

using platform::AdFormat;

namespace {

using Ids = std::vector<std::string>;

bool IsAmong(const std::string& adUnitId, const std::string& single, const Ids& waterfall) {
  // An empty id belongs to no unit, even though an identifier missing from the settings is empty
  // too.
  return !adUnitId.empty() && (adUnitId == single || std::ranges::count(waterfall, adUnitId) > 0);
}

void AppendAllBut(Ids& ids, const Ids& waterfall, const std::string& single) {
  // Keeps the waterfall's order and drops every occurrence of `single`: A, B, C without B gives A,
  // C.
  std::ranges::remove_copy(waterfall, std::back_inserter(ids), single);
}

void Forward(const Tracked* owner, platform::AdEvent& from, platform::AdEvent& to) {
  // `to` is captured by reference and must live as long as the subscription.
  from.Add(owner,
           [&to](const std::string& adUnitId, const AdInfo& info) { to.Raise(adUnitId, info); });
}

}  // namespace

void AdMaxProvider::StartSdk() {
  _impressions.keepsStats = _settings->shouldSendPostImpressionEvent;
  // The handlers look up `kind.loader` only when an event arrives, so subscribing before the
  // loaders exist works as long as both are created before the mediation starts.
  Subscribe();
  // The banner's loader has started it already, with the same id.
  platform::Get<platform::HeaderBidding>().Initialize(_settings->amazonAppId);
  CreateLoader(_interstitial, _settings->multiInterIdentifiers,
               _settings->isDynamicAdUnitsEnabled || _settings->isInterDynamicAdUnitsV2Enabled,
               _settings->interIdentifier);
  CreateLoader(_rewarded, _settings->multiRewardedIdentifiers,
               _settings->isRewardedDynamicAdUnitsV2Enabled, _settings->rewardedIdentifier);
  // Comes last, since the initialized event uses both loaders and must find its subscriber in
  // place.
  StartMediation();
}

void AdMaxProvider::Subscribe() {
  Mediation().initialized.Add(this, &AdMaxProvider::OnMaxSdkInitialized);
  SubscribeFullScreen(_interstitial);
  SubscribeFullScreen(_rewarded);
  Mediation().Events(AdFormat::Rewarded).rewardReceived.Add(this, [this](Text, const AdInfo&) {
    _rewardReceivedForCurrentShow = true;
  });

  for (AdFormat format :
       {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MediumRectangle}) {
    platform::AdFormatEvents& events = Mediation().Events(format);
    events.loaded.Add(this, [this](Text, const AdInfo& info) { _impressions.NoteLoaded(info); });
    events.revenuePaid.Add(this, [this](Text adUnitId, const AdInfo& info) {
      // The record is updated before the event is raised, so a listener that calls
      // `GetImpressionStats` finds this revenue included. Clicks follow the same order.
      _impressions.NoteRevenuePaid(info);
      OnAdRevenuePaid.Raise(adUnitId, info);
    });
    events.clicked.Add(this, [this](Text adUnitId, const AdInfo& info) {
      _impressions.NoteClicked(info);
      OnAdClicked.Raise(adUnitId, info);
    });
  }
}

// The handlers hold `kind` by reference. Both callers pass a member of the provider, which is also
// the owner of the subscriptions.
void AdMaxProvider::SubscribeFullScreen(Kind& kind) {
  platform::AdFormatEvents& events = Mediation().Events(kind.format);
  events.loaded.Add(this, [this, &kind](Text id, const AdInfo& info) { OnLoaded(kind, id, info); });
  events.loadFailed.Add(this,
                        [&kind](Text id, Text error) { kind.loader->OnAdLoadFailed(id, error); });
  events.displayFailed.Add(
      this, [this, &kind](Text id, Text error) { OnDisplayFailed(kind, id, error); });
  events.displayed.Add(this, [&kind](Text, const AdInfo& info) { kind.displayedAd = info; });
  events.hidden.Add(this, [this, &kind](Text id, const AdInfo& info) { OnHidden(kind, id, info); });
  Forward(this, events.displayed,
          kind.IsRewarded() ? OnRewardedDisplayed : OnInterstitialDisplayed);
  Forward(this, events.clicked, kind.IsRewarded() ? OnRewardedClicked : OnInterstitialClicked);
}

void AdMaxProvider::StartMediation() {
  platform::AdMediation& sdk = Mediation();
  sdk.SetExtraParameter("disable_all_logs", "true");
  // With no waterfall on either side, the mediation starts without a unit list and keeps its own
  // demand and retries.
  if (!_interstitial.isMultiAdUnits && !_rewarded.isMultiAdUnits) return sdk.Initialize({});

  // The banner's id heads the list even when it is blank, and the loop below skips its place.
  Ids units{_settings->bannerIdentifier};
  for (const Kind* kind : {&_interstitial, &_rewarded}) {
    units.insert(units.end(), kind->adUnitIds.begin(), kind->adUnitIds.end());
  }
  sdk.SetExtraParameter("disable_b2b_ad_unit_ids", Join(UnitsWithoutDirectDemand(), ", "));
  sdk.Initialize(units);
  // The waterfalls do the retrying. Rewarded units take this as an interstitial parameter too.
  for (size_t i = 1; i < units.size(); ++i) {
    sdk.SetUnitParameter(AdFormat::Interstitial, units[i], "disable_auto_retries", "true");
  }
}

// Lists the waterfall units for which the mediation's own demand is switched off. For
// interstitials A, B, C with A as the single unit, the list is B, C when the V2 setting is off, so
// A keeps that demand. With V2 on it is B, C, A.
Ids AdMaxProvider::UnitsWithoutDirectDemand() const {
  const AdSettings& s = *_settings;
  Ids ids;
  // With V2 off, a waterfall of one unit adds nothing to the list.
  if (s.isInterDynamicAdUnitsV2Enabled || s.multiInterIdentifiers.size() > 1) {
    AppendAllBut(ids, s.multiInterIdentifiers, s.interIdentifier);
  }
  // Unlike the rewarded unit below, this one is listed even when its waterfall is empty.
  if (s.isInterDynamicAdUnitsV2Enabled) ids.push_back(s.interIdentifier);
  // Without a rewarded waterfall the single unit keeps the mediation's own demand.
  if (s.isRewardedDynamicAdUnitsV2Enabled && !s.multiRewardedIdentifiers.empty()) {
    AppendAllBut(ids, s.multiRewardedIdentifiers, s.rewardedIdentifier);
    ids.push_back(s.rewardedIdentifier);
  }
  return ids;
}

void AdMaxProvider::OnMaxSdkInitialized() {
  // Unsubscribes first, so that a repeated event cannot start the loaders a second time.
  Mediation().initialized.Remove(this, &AdMaxProvider::OnMaxSdkInitialized);
  _interstitial.loader->StartDynamicLoading();
  _rewarded.loader->StartDynamicLoading();
  ReportInitialized();
}

void AdMaxProvider::SetUser(Text userId) {
  // A blank id is passed over, and an id set earlier stays in force.
  if (!IsBlank(userId)) Mediation().SetUserId(userId);
}

void AdMaxProvider::SetDoNotSell(bool doNotSell) { Mediation().SetDoNotSell(doNotSell); }

void AdMaxProvider::SetConsent(bool hasConsent) { Mediation().SetHasUserConsent(hasConsent); }

bool AdMaxProvider::IsInterstitialAdUnit(Text adUnitId) const {
  // Without settings no unit is recognised, so the question may be asked before they are there.
  return _settings &&
         IsAmong(adUnitId, _settings->interIdentifier, _settings->multiInterIdentifiers);
}

bool AdMaxProvider::IsRewardedAdUnit(Text adUnitId) const {
  return _settings &&
         IsAmong(adUnitId, _settings->rewardedIdentifier, _settings->multiRewardedIdentifiers);
}

void AdMaxProvider::OnAdPostImpression(Text, const AdInfo& info) {
  // The mediation events subscribed to above do not report this; it has to be called from outside
  // for the record to include it.
  _impressions.NotePostImpression(info);
}

AdImpressionStats AdMaxProvider::GetImpressionStats(const AdInfo& info) {
  return _impressions.StatsOf(info);
}

}  // namespace BriskoSDK
