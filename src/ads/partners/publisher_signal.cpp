/*
 * Follows one ad format's impressions, clicks and prices and passes them on to the
 * publisher-signals SDK. `Init` loads the stored values and subscribes to the mediation, `Merge`
 * fills gaps from what the SDK remembers, and each paid impression updates the values and ends in
 * `Put`. Impression depth and clicks are stored and flushed on each change, while the session
 * depth and the list of bids live in memory only.
 */
#include "ads/partners/publisher_signal.h"

#include <numeric>

#include <fmt/core.h>

#include "ads/ad_sdks.h"
#include "base/numbers.h"
#include "engine/storage/stored.h"
#include "platform/ad_partners.h"

namespace BriskoSDK {

using namespace hx;

std::string Utils::GetSuffix(PublisherSignalType type) {
  constexpr const char* kSuffixes[] = {"", "ban", "int", "rew"};
  // The enum's value is the index, so `Banner`, which is 1, gives "ban". A new type needs an entry
  // here and in `KeyOf`, in the enum's order, or the read runs past the table.
  return kSuffixes[static_cast<int>(type)];
}

std::string BasePublisherSignal::KeyOf(std::string_view valueName) const {
  constexpr const char* kTypeNames[] = {"None", "Banner", "Interstitial", "Rewarded"};
  // The clicks of banners are stored under "counter__Clicks_signalBanner"; another spelling would
  // lose the values of earlier launches.
  return fmt::format("counter__{0}_signal{1}", valueName, kTypeNames[static_cast<int>(_type)]);
}

void BasePublisherSignal::Init() {
  _impressionDepth = Stored::GetInt(KeyOf("ImpressionDepth"));
  _clicks = Stored::GetInt(KeyOf("Clicks"));
  _ctr = Stored::GetFloat(KeyOf("CTR"));
  if (const float average = Stored::GetFloat(KeyOf("AverageClearingPrice")); average > 0) {
    // The stored average enters as a single bid: with 2.0 stored, a first price of 4.0 makes the
    // mean 3.0, however many bids lay behind the 2.0.
    _bidValues.push_back(average);
  }

  platform::AdFormatEvents& events = Mediation().Events(_format);
  events.revenuePaid.Add(this, &BasePublisherSignal::OnRevenuePaid);
  events.clicked.Add(
      this, [this](const std::string&, const AdInfo&) { SetClicks(SaturatingAdd(_clicks, 1)); });
  if (_format == platform::AdFormat::Banner) {
    events.loaded.Add(this, [this](const std::string&, const AdInfo&) { ++_sessionDepth; });
  }
}

void BasePublisherSignal::OnRevenuePaid(const std::string&, const AdInfo& info) {
  SetImpressionDepth(SaturatingAdd(_impressionDepth, 1));
  if (_format != platform::AdFormat::Banner) ++_sessionDepth;
  // An impression without a price still counts towards the depth, but does not pull the mean down.
  if (info && info->revenue > 0) _bidValues.push_back(info->revenue);
  Put();
}

void BasePublisherSignal::SetImpressionDepth(int depth) {
  _impressionDepth = depth;
  Stored::SetInt(KeyOf("ImpressionDepth"), depth);
  Stored::Flush();
}

void BasePublisherSignal::SetClicks(int clicks) {
  _clicks = clicks;
  Stored::SetInt(KeyOf("Clicks"), clicks);
  Stored::Flush();
}

double BasePublisherSignal::CTR() const {
  if (_impressionDepth <= 0) return 0;
  // 3 clicks in 60 impressions give 5. Clicks can outnumber impressions, so 5 clicks in 2
  // impressions are capped at 100.
  return _clicks == 0 ? _ctr : std::min(100.0 * _clicks / _impressionDepth, 100.0);
}

void BasePublisherSignal::SetCTR(double ctr) {
  _ctr = ctr;
  Stored::SetFloat(KeyOf("CTR"), static_cast<float>(ctr));
  Stored::Flush();
}

double BasePublisherSignal::AverageClearingPrice() const {
  if (_bidValues.empty()) return 0;
  return std::reduce(_bidValues.begin(), _bidValues.end()) / static_cast<double>(_bidValues.size());
}

void BasePublisherSignal::SetAverageClearingPrice(double price) {
  Stored::SetFloat(KeyOf("AverageClearingPrice"), static_cast<float>(price));
  Stored::Flush();
}

void BasePublisherSignal::Merge(const JsonObject& remembered) {
  const auto find = [&](const char* prefix) -> std::optional<double> {
    const Json* value = remembered.Find(prefix + Utils::GetSuffix(_type));
    if (!value || !value->IsNumber()) return std::nullopt;
    return std::max(value->AsDouble(), 0.0);
  };
  // Depth is merged before the click rate, because `CTR` returns 0 while the depth is 0. With a
  // stored rate of 4 and no depth, a remembered depth of 10 makes the 4 visible again, and the
  // last step leaves it alone.
  if (const auto depth = find("i_dep_"); depth && _impressionDepth <= 0)
    SetImpressionDepth(TruncateToInt(*depth));
  if (const auto price = find("abp_5_"); price && AverageClearingPrice() <= 0) {
    SetAverageClearingPrice(*price);
    // The setter only stores the price; adding it as a bid makes it count in this launch.
    _bidValues.push_back(*price);
  }
  if (const auto ctr = find("ctr_"); ctr && CTR() <= 0) SetCTR(*ctr);
}

void BasePublisherSignal::Put() {
  const std::string suffix = Utils::GetSuffix(_type);
  // Without consent nothing is sent, yet counting and storing go on.
  if (suffix.empty() || !HasConsent) return;
  JsonObject signals;
  const auto add = [&](const char* prefix, auto value) {
    if (value > 0) signals.Set(prefix + suffix, value);
  };
  add("i_dep_", _impressionDepth);
  add("s_dep_", _sessionDepth);
  add("abp_5_", AverageClearingPrice());
  add("ctr_", CTR());
  if (!signals.empty()) platform::Get<platform::PublisherSignals>().PutSignals(signals);
}

}  // namespace BriskoSDK
