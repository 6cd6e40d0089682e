#include "standin/stand_ins.h"

#include <fmt/core.h>

#include "platform/services.h"
#include "standin/ads/ad_mediation.h"
#include "standin/ads/ad_partners.h"
#include "standin/ads/app_open_ad_network.h"
#include "standin/ads/audio_ad_network.h"
#include "standin/phone/clipboard.h"
#include "standin/phone/device.h"
#include "standin/phone/dialogs.h"
#include "standin/phone/identifier_plugin.h"
#include "standin/phone/in_app_review.h"
#include "standin/phone/links.h"
#include "standin/phone/local_notifications.h"
#include "standin/phone/motion_sensors.h"
#include "standin/phone/network.h"
#include "standin/phone/vibrator.h"
#include "standin/services/consent_platform.h"
#include "standin/services/dependency_check.h"
#include "standin/services/installation_identity.h"
#include "standin/services/push_messaging.h"
#include "standin/services/recorders.h"
#include "standin/services/remote_config_service.h"
#include "standin/services/store_purchases.h"

namespace standin {

using namespace hx;

// Registers the one object under each type in `Interfaces`. The platform gets a raw pointer while
// the entry keeps ownership, so the entries have to outlast all lookups. The name and surroundings
// are set after construction, so a constructor of `T` cannot use them.
template <class T, class... Interfaces>
void StandIns::Add(std::string name) {
  auto standIn = std::make_unique<T>();
  standIn->_name = std::move(name);
  standIn->_surroundings = &_surroundings;
  (platform::Provide<Interfaces>(standIn.get()), ...);
  // The settings start as JSON null, which differs even from an empty object. The first `Apply`
  // therefore takes in every entry, including those the settings do not mention.
  _entries.push_back({std::move(standIn), nullptr});
}

void StandIns::AddAll() {
  Add<Device, platform::Device>("device");
  Add<Network, platform::Network>("network");
  Add<Dialogs, platform::Dialogs>("dialogs");
  Add<LocalNotifications, platform::LocalNotifications>("notifications");
  Add<IdentifierPlugin, platform::IdentifierPlugin>("identifiers");
  Add<Links, platform::Links>("links");
  Add<InAppReview, platform::InAppReview>("review");
  Add<Vibrator, platform::Vibrator>("vibrator");
  Add<Clipboard, platform::Clipboard>("clipboard");
  Add<MotionSensors, platform::MotionSensors>("motion");

  Add<AdMediation, platform::AdMediation>("mediation");
  Add<HeaderBidding, platform::HeaderBidding>("headerBidding");
  Add<AppOpenAdNetwork, platform::AppOpenAdNetwork>("appOpen");
  Add<AudioAdNetwork, platform::AudioAdNetwork>("audioAds");
  Add<PublisherSignals, platform::PublisherSignals>("signals");
  Add<IdentityEnvelopes, platform::IdentityEnvelopes>("envelopes");
  // One object answers for three interfaces, so they share a single name, settings section and
  // state.
  Add<AdPartners, platform::AdTargeting, platform::SpendData, platform::AdAudience>("adPartners");

  Add<DependencyCheck, platform::DependencyCheck>("dependencies");
  Add<RemoteConfigService, platform::RemoteConfigService>("remoteConfig");
  Add<AppAnalytics, platform::AppAnalytics>("analytics");
  Add<CrashReports, platform::CrashReports>("crashReports");
  Add<PushMessaging, platform::PushMessaging>("messaging");
  Add<InstallationIdentity, platform::InstallationIdentity>("installation");
  Add<SocialAnalytics, platform::SocialAnalytics>("social");
  Add<ConsentPlatform, platform::ConsentPlatform>("consent");
  Add<StorePurchases, platform::StorePurchases>("store");
}

StandIns::StandIns(std::string dataFolder, bool isHeadless, Desktop desktop, const Json& settings)
    : _surroundings{std::move(dataFolder), isHeadless, std::move(desktop)} {
  AddAll();
  for (StandIn* standIn : Apply(settings)) {
    standIn->OnStart();
    standIn->OnConfigured();
  }
}

void StandIns::Configure(const Json& settings) {
  for (StandIn* standIn : Apply(settings)) standIn->OnConfigured();
}

std::vector<StandIn*> StandIns::Apply(const Json& settings) {
  // The result is dropped; the call is there for its exception. The loop below looks up known
  // names only, so a misspelt section would otherwise go unnoticed.
  for (const auto& [name, section] : settings.AsObject()) Named(name);

  std::vector<StandIn*> changed;
  std::vector<Action> steps;
  for (Entry& entry : _entries) {
    const Json* given = settings.Find(entry.standIn->Name());
    // A section that is absent or null counts as {}. Leaving out "store" after an earlier
    // {"purchase": "cancel"} is thus a change, and prepares the store afresh from an empty
    // section.
    const Json section = given && !given->IsNull() ? *given : JsonObject{};
    if (!section.IsObject()) throw JsonError(entry.standIn->Name() + ": must be an object");
    if (section == entry.settings) continue;  // leaves its failure counts running
    try {
      // What `Prepare` returns is only queued here. If a later section throws, none of the queued
      // steps has run.
      steps.push_back(entry.standIn->Prepare(section));
    } catch (const JsonError& error) {
      throw JsonError(fmt::format("{}/{}", entry.standIn->Name(), error.what()));
    }
    // The entry is captured by reference, which holds because `_entries` does not grow while the
    // steps run. The section is a local of this loop pass and has to be copied.
    steps.emplace_back([&entry, section] { entry.settings = section; });
    changed.push_back(entry.standIn.get());
  }
  // Reached only when every changed section has been accepted.
  for (const Action& step : steps) step();
  return changed;
}

void StandIns::Perform(std::string_view name, const Json& action) { Named(name).Perform(action); }

// Throws instead of returning null, so `Perform` can use the result without a test.
StandIn& StandIns::Named(std::string_view name) const {
  for (const Entry& entry : _entries) {
    if (entry.standIn->Name() == name) return *entry.standIn;
  }
  throw JsonError(fmt::format("{}: there is no such stand-in", name));
}

}  // namespace standin
