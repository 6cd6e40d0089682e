/*
 * Plays the part of an ad mediation SDK: it records calls, then answers them through the events of
 * the ad's format. Load runs AnswerLoad, which waits, reads the unit's configured behaviour and
 * lets Fill put an ad into the unit. Show leads to Present, which takes that ad out again and
 * either draws it or raises the configured failure. Units live in a map keyed by ad-unit id and
 * are created on first use, so calls and answers meet there.
 */
#include "standin/ads/ad_mediation.h"

#include <fmt/core.h>

#include "base/text.h"
#include "standin/ads/full_screen_ad.h"
#include "standin/overlay/phone_text.h"
#include "standin/overlay/sheet.h"

namespace standin {

using namespace hx;

using platform::AdInfo;

namespace {

const char* NameOf(platform::AdFormat format) {
  // Indexed by the enum's value, so the names must stay in the order of platform::AdFormat.
  constexpr const char* kNames[] = {"INTERSTITIAL", "REWARDED", "BANNER", "RECTANGLE"};
  return kNames[static_cast<int>(format)];
}

}  // namespace

void AdMediation::Initialize(const std::vector<std::string>& adUnitIds) {
  Record("Initialize", {{"units", ToJson(adUnitIds)}});
  Answer(options.initialize, [this](const platform::Outcome& outcome) {
    // A failed outcome raises nothing. The flag feeds the debugger's report; loading and showing
    // do not wait for it.
    _isInitialized = outcome.Ok();
    if (_isInitialized) initialized.Raise();
  });
}

void AdMediation::SetUnitParameter(Format format, Text adUnitId, Text key, Text value) {
  Record("SetUnitParameter", {{"format", NameOf(format)}, {"unit", adUnitId}, {key, value}});
}

void AdMediation::SetLocalUnitParameter(Format format, Text adUnitId, Text key, Text value) {
  Record("SetLocalUnitParameter", {{"format", NameOf(format)}, {"unit", adUnitId}, {key, value}});
}

const AdUnitBehaviour& AdMediation::BehaviourOf(Text adUnitId) const {
  const AdUnitBehaviour* own = options.units.Find(adUnitId);
  return own ? *own : options.otherUnits;
}

void AdMediation::Load(Format format, Text adUnitId) {
  Record("Load", {{"unit", adUnitId}});
  // A banner load for a unit other than the one given to CreateBanner is recorded and gets no
  // answer.
  if (format == Format::Banner && adUnitId != _banner.adUnitId) return;
  StartTask(this, AnswerLoad(format, adUnitId));
}

// The id is taken by value because the routine outlives the call that started it.
Routine AdMediation::AnswerLoad(Format format, std::string adUnitId) {
  // This reference stays valid across the wait: a std::map does not move its entries when others
  // are added.
  Unit& unit = _units[adUnitId];
  unit.format = format;
  ++unit.loads;
  co_await RealSeconds{BehaviourOf(adUnitId).delaySeconds};

  // A full-screen ad that is still unused is kept and reported as loaded once more, whatever the
  // load behaviour says. A banner is filled afresh each time, which is what makes it change.
  if (!unit.ad || format == Format::Banner) {
    const std::string outcome = BehaviourOf(adUnitId).load;
    if (outcome == "silent") co_return;
    // A blank id fails even where the behaviour says "fill", but "silent" has already won above.
    if (outcome == "fail" || IsBlank(adUnitId))
      co_return Events(format).loadFailed.Raise(adUnitId, "No fill");
    Fill(format, adUnitId);
  }
  Events(format).loaded.Raise(adUnitId, AdInfo(unit.ad));
  if (format == Format::Banner) DrawBanner();
}

void AdMediation::Fill(Format format, Text adUnitId) {
  const AdUnitBehaviour& behaviour = BehaviourOf(adUnitId);
  Unit& unit = _units[adUnitId];
  // One counter serves all units, so the turns follow the order of fills: the fourth fill has
  // number 3 and comes back to the first creative.
  unit.creative = &CreativeNumber(_fills++);
  unit.ad = std::make_shared<platform::AdRecord>(platform::AdRecord{
      .adUnitId = adUnitId,
      .adFormat = NameOf(format),
      .networkName = "Test network",
      .networkPlacement = "local",
      .creativeId = behaviour.creativeId.empty() ? unit.creative->id : behaviour.creativeId,
      .revenue = behaviour.revenue,
      .revenuePrecision = "exact"});
  // A new banner ad has not yet reported its revenue; DrawBanner does so when it first draws it.
  if (format == Format::Banner) _banner.isPaidFor = false;
}

bool AdMediation::IsReady(Format format, Text adUnitId) const {
  const auto unit = _units.find(adUnitId);
  // The format must match too: a unit loaded as an interstitial is not ready as a rewarded ad.
  // Using find keeps a mere question from creating a unit.
  return unit != _units.end() && unit->second.format == format && unit->second.ad;
}

void AdMediation::Show(Format format, Text adUnitId, Text placement) {
  Record("Show", {{"unit", adUnitId}, {"placement", placement}});
  // The capture copies the strings behind the references, so Present does not depend on the
  // caller's arguments.
  Later([=, this] { Present(format, adUnitId, placement); });
}

void AdMediation::Present(Format format, Text adUnitId, Text placement) {
  platform::AdFormatEvents& events = Events(format);
  if (!IsReady(format, adUnitId)) return events.displayFailed.Raise(adUnitId, "No ad is loaded");
  Unit& unit = _units[adUnitId];
  // The ad is spent before the outcome is known, so even a failed or silent show needs a new Load
  // before the next one.
  const AdInfo ad = WithPlacement(std::exchange(unit.ad, nullptr), placement);
  const auto raise = [adUnitId, ad](platform::AdEvent& event) -> Action {
    // The action holds its own id and ad, since it may run long after Present has returned. The
    // event is held by reference, so later subscribers are reached too.
    return [=, &event] { event.Raise(adUnitId, ad); };
  };

  const std::string outcome = BehaviourOf(adUnitId).show;
  // This also matches "failThenHidden", which therefore raises displayFailed and then hidden.
  // "silent" matches none of these lines and ends at the return below.
  if (outcome.starts_with("fail")) events.displayFailed.Raise(adUnitId, "The ad cannot be drawn");
  if (outcome == "failThenHidden") events.hidden.Raise(adUnitId, ad);
  if (outcome == "neverHidden") events.displayed.Raise(adUnitId, ad);
  if (outcome != "display") return;

  ++unit.shows;
  const bool isRewarded = format == Format::Rewarded;
  ShowFullScreenAd({.creative = *unit.creative,
                    .kind = PhoneText(isRewarded ? "ad.rewarded" : "ad.interstitial"),
                    .seconds = isRewarded ? options.rewardedSeconds : options.interstitialSeconds,
                    .onReward = isRewarded ? raise(events.rewardReceived) : nullptr,
                    .onClick = raise(events.clicked),
                    .onClosed = raise(events.hidden)});
  events.displayed.Raise(adUnitId, ad);
  events.revenuePaid.Raise(adUnitId, ad);
}

AdInfo AdMediation::WithPlacement(const AdInfo& ad, Text placement) {
  // Works on a copy, so the unit's own record stays as loaded and a banner can be drawn again
  // under another placement.
  auto placed = std::make_shared<platform::AdRecord>(*ad);
  placed->placement = placement;
  return placed;
}

void AdMediation::ShowDebugger() {
  Record("ShowDebugger");
  std::string report = _isInitialized ? "The SDK has started." : "The SDK has not started.";
  for (const auto& [id, unit] : _units) {
    report += fmt::format("\n\n{}\n{}, loads: {}, shown: {}", id, unit.ad ? "Ready" : "No ad",
                          unit.loads, unit.shows);
  }
  ShowSheet({.name = "MediationDebugger",
             .title = "Mediation debugger",
             .message = report,
             .choices = {{"Close"}},
             .onDismiss = [] {}});
}

void AdMediation::Perform(const Json& action) {
  const Json* adUnitId = action.Find("expire");
  if (!adUnitId) return StandIn::Perform(action);
  _units[adUnitId->AsText()].ad = nullptr;
}

}  // namespace standin
