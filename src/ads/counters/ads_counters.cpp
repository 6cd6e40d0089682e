/*
 * Turns the mediation's ad events into increments of keyed counters, which live in one map and are
 * created on first use. The constructor subscribes handlers that go through the `Get` overloads to
 * `_Get`, where the key is put together and the counter found or made. Apart from the counters,
 * one file-wide time records the latest sign of an interstitial or rewarded ad; static functions
 * set and read it, so no instance is needed. Until `Init` or such an event moves that time, it
 * stands at the Unix epoch and the elapsed seconds are huge.
 */
#include "ads/counters/ads_counters.h"

#include <fmt/format.h>

#include "ads/ad_sdks.h"
#include "base/clock.h"
#include "base/static_reset.h"
#include "base/text.h"

namespace BriskoSDK {

using namespace hx;

using platform::AdFormat;

namespace {

/// Keys are looked up in every frame, and fit this buffer without an allocation.
using KeyBuffer = fmt::basic_memory_buffer<char, 128>;

DateTime TimeAdsDisplayed = {kUnixEpochTicks};
bool isInitied = false;

// The events are static members, so their handlers are not dropped with an `AdsCounters` instance;
// they are cleared here along with the time and the flag.
const StaticReset kReset{[] {
  TimeAdsDisplayed = {kUnixEpochTicks};
  isInitied = false;
  AdsCounters::OnStartShowing.Clear();
  AdsCounters::OnStartShowingBanner.Clear();
  AdsCounters::OnStartShowingInter.Clear();
  AdsCounters::OnStartShowingRewarded.Clear();
}};

}  // namespace

AdsCounters::AdsCounters() {
  auto& banner = Mediation().Events(AdFormat::Banner);
  Count(banner.clicked, KEY_CLICK, KEY_BANNER_CLICK);
  // Banners have no display count here; paid impressions are counted instead.
  Count(banner.revenuePaid, KEY_PAID, KEY_BANNER_REVENUE);

  auto& interstitial = Mediation().Events(AdFormat::Interstitial);
  Count(interstitial.displayed, KEY_SHOW, KEY_INTER_SHOW);
  CountPlacement(interstitial.displayed, KEY_SHOW);
  Count(interstitial.clicked, KEY_CLICK, KEY_INTER_CLICK);
  CountPlacement(interstitial.clicked, KEY_CLICK);

  auto& rewarded = Mediation().Events(AdFormat::Rewarded);
  Count(rewarded.displayed, KEY_SHOW, KEY_REW_SHOW);
  Count(rewarded.clicked, KEY_CLICK, KEY_REW_CLICK);
  // Rewards are counted per ad unit only, with no total over all units.
  Count(rewarded.rewardReceived, KEY_REWARD, nullptr);

  // Hiding an ad and earning the reward move the time too, so the seconds run from the end of an
  // ad. When a 30-second video closes, the elapsed time is about 0 and not 30, which `OnResumeAds`
  // relies on.
  for (platform::AdEvent* event :
       {&interstitial.displayed, &interstitial.hidden, &rewarded.displayed, &rewarded.hidden,
        &rewarded.rewardReceived}) {
    event->Add(this, [](const std::string&, const AdInfo&) { SetAdsDisplayed(); });
  }
}

void AdsCounters::Count(platform::AdEvent& event, const char* unitAction, const char* custom) {
  // The handler keeps the raw pointers, so only strings that outlive the subscription, such as the
  // `KEY_` literals, may be passed. A click on interstitial unit "u1" adds to both "c__u1_click"
  // and "c__inter_click".
  event.Add(this, [=, this](const std::string& adUnitId, const AdInfo&) {
    Get(adUnitId, unitAction).Add();
    if (custom) Get(custom).Add();
  });
}

void AdsCounters::CountPlacement(platform::AdEvent& event, const char* action) {
  event.Add(this, [=, this](const std::string&, const AdInfo& info) {
    // `lastShowInterName` is read when the event arrives, so it must be set before the ad is
    // shown.
    Get(lastShowInterName, action).Add();
    if (info && !IsBlank(info->placement)) Get(info->placement, action).Add();
  });
}

void AdsCounters::Init() {
  if (std::exchange(isInitied, true)) return;
  // Called 8 seconds after launch, this makes the elapsed time 8 and not 0. A second run would
  // overwrite the time of an ad shown since, hence the flag.
  TimeAdsDisplayed = WallClock::UtcNow() - TimeSpan::FromSeconds(Time::Real());
}

void AdsCounters::SetAdsDisplayed() { TimeAdsDisplayed = WallClock::UtcNow(); }

float AdsCounters::SecondsSinceLastAdsDisplayed() {
  return static_cast<float>((WallClock::UtcNow() - TimeAdsDisplayed).TotalSeconds());
}

void AdsCounters::CallOnShowingStart(AdUnitType type) {
  if (type == AdUnitType::none) return;
  OnStartShowing.Raise(type);
  if (type == AdUnitType::banner) OnStartShowingBanner.Raise();
  if (type == AdUnitType::interstitial) OnStartShowingInter.Raise();
  if (type == AdUnitType::rewarded_video) OnStartShowingRewarded.Raise();
}

AdsCounter& AdsCounters::Get(InterNames placement, std::string_view) {
  return _Get({"c__ad_", NameOf(placement), "_", NameOf(placement)});
}

AdsCounter& AdsCounters::Get(std::string_view id, std::string_view action) {
  return _Get({"c__", id, "_", action});
}

AdsCounter& AdsCounters::Get(std::string_view custom) { return _Get({"c__", custom}); }

AdsCounter& AdsCounters::_Get(std::initializer_list<std::string_view> keyPieces) {
  KeyBuffer buffer;
  for (std::string_view piece : keyPieces) buffer.append(piece);
  const std::string_view key(buffer.data(), buffer.size());
  // The map's transparent comparison accepts the view, so only a new key needs a string of its
  // own. Map nodes stay in place, so the returned reference remains valid while other counters are
  // added.
  if (const auto entry = _counters.find(key); entry != _counters.end()) return entry->second;
  return _counters.emplace(key, std::string(key)).first->second;
}

bool AdsCounters::IsAdsAlreadyShownInSession() {
  return IsInterstitialAlreadyShownInSession() || IsRewardedAlreadyShownInSession();
}

void AdsCounters::OnPause(bool paused) {
  if (paused) return;
  for (auto& [key, counter] : _counters) counter.CheckResets();
}

}  // namespace BriskoSDK
