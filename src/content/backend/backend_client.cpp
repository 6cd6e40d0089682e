/*
 * Registers the API service and the score sender with the kit and feeds them the build's
 * addresses, ids and secrets. BuildClient and WireScoreSender are handed over as functions and
 * look up their partner services through Assets, while AddBackendClient writes the settings
 * straight to the service and the sender's record.
 */
#include "content/backend/backend_client.h"

#include "backend/api_service.h"
#include "backend/bk_api.h"
#include "backend/cryptography_helper.h"
#include "backend/score/score_stat_sender_handler.h"
#include "content/kit/kit.h"
#include "platform/settings.h"
#include "sdk/core/core_service.h"
#include "sdk/identity/user_service.h"

namespace content {
namespace {

using namespace hx;
using namespace BriskoSDK;
using platform::TextSetting;

void BuildClient(Object& object) {
  auto& client = object.Add<BriskoApi::BKAPI>();
  client._userService = Assets::Find<UserService>();
  client.eventsUrl = TextSetting("/addresses/events");
  client.uid2SourceDomain = TextSetting("/ids/uid2SourceDomain");
}

void WireScoreSender(ScoreStatSenderHandler& handler) {
  handler._uiEvent = UiEvents();
  handler._coreService = Assets::Find<CoreService>();
  handler._userService = Assets::Find<UserService>();
  handler._apiService = Assets::Find<APIService>();
}

}  // namespace

void AddBackendClient(Kit& kit) {
  // These are static members shared by whatever uses the helper, so they are set before the
  // service is registered.
  CryptographyHelper::PASS_DEFAULT = TextSetting("/secrets/textPassphrase");
  CryptographyHelper::KEY = TextSetting("/secrets/credentialsPassphrase");

  auto& service = kit.AddService<APIService>(IBackendService::kServiceName, &BuildClient);
  service.userHost = TextSetting("/addresses/userHost");
  service.SetDefaultSettings({.apiBaseUrl = TextSetting("/addresses/gameApi"),
                              .authNameE = TextSetting("/secrets/authNameE"),
                              .authPassE = TextSetting("/secrets/authPassE")});

  auto& sender = kit.AddMetaComponent<ScoreStatSender, ScoreStatSenderHandler>(
      "ScoreStatSender", {IBackendService::kServiceName}, &WireScoreSender);
  // The record takes the core service from the kit's root, whereas the handler looks it up through
  // Assets. The root must therefore have been set up by the time this runs.
  sender._coreService = kit.root.coreService();
}

}  // namespace content
