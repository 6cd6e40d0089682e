/*
 * Simulates a consent provider: it works out which privacy framework applies, shows a sheet and
 * keeps one yes-or-no answer for all services. The stored answer is loaded at start; the sheet's
 * buttons and the outside action both go through Choose, which updates, saves and announces it.
 * The framework is derived anew on each query, and decides both the default before an answer and
 * which data is returned.
 */
#include "standin/services/consent_platform.h"

#include "base/text.h"
#include "platform/device.h"
#include "platform/services.h"
#include "standin/overlay/phone_text.h"
#include "standin/overlay/sheet.h"

namespace standin {

using namespace hx;

namespace {

constexpr std::string_view kGdprCountries =
    "AT BE BG CY CZ DE DK EE ES FI FR GB GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";

struct Provider {
  const char* name;
  const char* templateId;
  bool isEssential = false;
};

constexpr Provider kProviders[] = {
    {"Usercentrics Consent Management Platform", "H1Vl5NidjWX", true},
    {"Brisko GmbH", "brisko-gmbh"},
    {"Firebase", "42vRvlulK96R-F"},
    {"Admob", "r7rvuoyDz"},
    {"Amazon Mobile Ads", "1dArEN3cO"},
    {"AppLovin", "fHczTMzX8"},
    {"Facebook Audience Network", "ax0Nljnj2szF_r"},
    {"Facebook SDK", "ocv9HNX_g"},
    {"InMobi", "ykdq8J5a9MExGT"},
};

}  // namespace

void ConsentPlatform::OnStart() {
  // Anything but a boolean, such as an empty state, leaves _choice unset, which means that the
  // user has not answered yet.
  if (const Json choice = LoadState(); choice.IsBool()) _choice = choice.AsBool();
}

std::string ConsentPlatform::Country() const {
  if (options.country) return *options.country;
  const platform::Device* device = platform::Find<platform::Device>();
  return device ? device->Facts().region : "";
}

std::string ConsentPlatform::Framework() const {
  if (options.framework) return *options.framework;
  const std::string country = Country();
  // The codes are searched as one text, so the length is tested first: an empty country must not
  // count as a match.
  if (country.size() == 2 && Contains(kGdprCountries, country)) return "gdpr";
  return country == "US" && options.region == "CA" ? "ccpa" : "none";
}

platform::ServiceConsents ConsentPlatform::Consents() const {
  platform::ServiceConsents consents;
  for (const Provider& provider : kProviders) {
    // An essential service has consent even after a refusal; the others share the one answer.
    consents.push_back({provider.templateId, provider.isEssential || Agrees(), provider.name});
  }
  return consents;
}

void ConsentPlatform::Initialize(const Options& start,
                                 Callback<void(const platform::ConsentReadyStatus&)> onReady,
                                 Callback<void(const std::string&)> onError) {
  Record("Initialize",
         {{"rulesetId", start.rulesetId}, {"consentMediation", start.consentMediation}});
  Answer(options.initialize, [=, this](const platform::Outcome& outcome) {
    if (!outcome.Ok()) return onError(*outcome.error);
    _isReady = true;
    // The first value is true only under "gdpr" with no answer stored. A stored refusal makes it
    // false too, because !_choice tests whether there is an answer, not what it is.
    platform::ConsentReadyStatus status{Framework() == "gdpr" && !_choice, Consents()};
    if (const std::string country = Country(); !country.empty())
      status.location = {country, options.region};
    onReady(status);
  });
}

void ConsentPlatform::GetTcfData(Callback<void(const std::optional<platform::TcfData>&)> onDone) {
  Record("GetTcfData");
  Answer(options.tcfData, [=, this](const platform::Outcome& outcome) {
    // The caller gets nullopt both for a failed request and for a framework without TCF data, and
    // cannot tell them apart.
    if (!outcome.Ok() || Framework() != "gdpr") return onDone(std::nullopt);
    // Before an answer the text is the refused one, while the vendors are given _choice itself,
    // still unset.
    onDone(platform::TcfData{.tcString = Agrees() ? "LOCAL-ACCEPTED" : "LOCAL-REFUSED",
                             .vendors = {{97, "LiveRamp", _choice}, {333, "InMobi", _choice}}});
  });
}

std::optional<platform::CcpaData> ConsentPlatform::GetCcpaData() const {
  if (Framework() != "ccpa") return std::nullopt;
  // With no answer yet, Agrees() is true under "ccpa", so the user starts as not opted out.
  return platform::CcpaData{.optedOut = !Agrees()};
}

void ConsentPlatform::ShowFirstLayer(Callback<void(const platform::ServiceConsents&)> onDismiss) {
  Record("ShowFirstLayer");
  // Builds the handler for one button. The answer is stored before onDismiss runs, so the consents
  // handed over already reflect it.
  const auto choose = [this, onDismiss](bool agrees) {
    return Action(this, [=, this] {
      Choose(agrees);
      onDismiss(Consents());
    });
  };
  const char* refusal = Framework() == "ccpa" ? "consent.doNotSell" : "consent.deny";
  ShowSheet({.name = "ConsentSheet",
             .title = PhoneText("consent.title"),
             .message = PhoneText("consent.message"),
             .choices = {{PhoneText("consent.accept"), choose(true), "Accept"},
                         {PhoneText(refusal), choose(false), "Refuse"}},
             .atBottom = true});
}

void ConsentPlatform::Perform(const Json& action) {
  const Json* consent = action.Find("consent");
  if (!consent) return StandIn::Perform(action);
  // Has the effect of a button press, but needs no sheet and calls no onDismiss.
  Choose(consent->AsBool());
}

void ConsentPlatform::Choose(bool agrees) {
  _choice = agrees;
  SaveState(agrees);
  onConsentChanged.Raise(Consents());
}

}  // namespace standin
