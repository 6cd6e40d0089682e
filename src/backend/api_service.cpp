/*
 * Stands between the game and the backend client, and answers with an empty value, false or an
 * error callback while there is no client. SetDefaultSettings has to come first, since Initialize
 * hands its settings and credentials to the client found on the scene object, then has the offers
 * handler made for that client. Offer calls go to the handler and status questions to the client.
 * The VPN and consent-region checks need neither: they run their own web requests on the component
 * that the caller passes in.
 */
#include "backend/api_service.h"

#include "backend/bk_api.h"
#include "backend/cryptography_helper.h"
#include "backend/kit_access.h"
#include "base/crypto.h"
#include "base/log.h"
#include "brisko/gameapi/game-offer.pb.h"
#include "sdk/config/remote_settings.h"
#include "sdk/core/brisko_meta.h"

namespace BriskoSDK {
namespace {

using namespace hx;
using BriskoApi::BKAPI;
using RawCall = BriskoApi::WebRequestHelper<BriskoApi::Requests::Empty::EmptyRequest, std::string>;

constexpr int kAttempts = 5;

// Joins the decoded name and password as "name:password" and encodes that in Base64, the form HTTP
// Basic authentication uses. A text that cannot be decoded is logged and gives an empty result, so
// start-up goes on without credentials.
std::string CredentialsOf(const APISettings& settings) {
  try {
    return Crypto::ToBase64(CryptographyHelper::UselessDecode(settings.authNameE) + ":" +
                            CryptographyHelper::UselessDecode(settings.authPassE));
  } catch (const std::invalid_argument& error) {
    BriskoMeta::LogError(
        fmt::format("[APIService] Failed to decipher the credentials: {}", error.what()));
    return "";
  }
}

}  // namespace

void APIService::SetDefaultSettings(APISettings defaults) {
  _settings = _default_settings = std::move(defaults);
  _credentials = CredentialsOf(_settings);
  if (!_credentials.empty()) Log::HideSecret(_credentials);
}

void APIService::Initialize() {
  _client = serviceObject ? serviceObject->Get<BKAPI>() : nullptr;
  if (!_client) return OnInitializationFailed("Its scene object has no backend client");
  _client->Init(_settings, _credentials, {this, [this](bool) { OnInitializationSuccess(); }});
  _offersHandler = makeOffersHandler(*_client);
}

// Starts again from the defaults, so updates do not pile up: a key set by one JSON and absent from
// the next returns to its default. The credentials stay as they were made. The client copies the
// settings in its Init, so a later update reaches CheckVPN here but not the client.
void APIService::UpdateFromRemoteConfig(const std::string& jsonData) {
  _settings = _default_settings;
  MergeRemoteJson(FieldsOf(_settings), jsonData,
                  "[APIService] Failed to update settings from Remote Config: ");
}

std::string APIService::GetDefaultConfigJson() const { return ToJson(_default_settings).Dump(); }

Ref<BriskoApi::EventTracker> APIService::EventTracker() const {
  return _client ? _client->EventTracker() : nullptr;
}

// Reads the stored status answer, while IsHighlyTrusted reads the client's own flag, which is set
// slightly earlier.
bool APIService::IsHighlyTrustedUser() const { return _client && _client->IsHighlyTrustedUser(); }

std::string APIService::LFTString() const {
  return _client && _client->StatusResponse() ? _client->StatusResponse()->lft : "";
}

Task<APIService::RewardBonusOfferStatus> APIService::GetRewardOfferStatus(OfferType type) {
  RewardBonusOfferStatus status;
  // Without a handler the offer stays null, and ShouldShow becomes false just as when the handler
  // finds no offer.
  if (_offersHandler) status.RewardedOffer = co_await _offersHandler->TryGetUserOffer(type);
  status.ShouldShow = status.RewardedOffer != nullptr;
  co_return status;
}

Task<APIService::RewardBonusOfferStatus> APIService::GetMidRewardOfferStatus() {
  return GetRewardOfferStatus(OfferType::REWARDED_VIDEO);
}

Task<APIService::RewardBonusOfferStatus> APIService::GetInactivityRewardOfferStatus() {
  return GetRewardOfferStatus(OfferType::INACTIVITY_REWARDED_VIDEO);
}

Task<bool> APIService::ClaimRewardOffer(OfferType type, bool isAdSuccess) {
  if (!isAdSuccess || !_offersHandler) co_return false;
  co_return co_await _offersHandler->TryConsumeOffer(type);
}

Task<bool> APIService::DismissRewardOffer(OfferType type) {
  if (!_offersHandler) co_return false;
  co_return co_await _offersHandler->TryDismissOffer(type);
}

bool APIService::IsClientInited() const { return _client && _client->IsInited(); }

bool APIService::IsStatusComplete() const { return _client && _client->IsStatusComplete(); }

std::string APIService::BackendUserId() const { return _client ? _client->UserId() : ""; }

bool APIService::IsHighlyTrusted() const { return _client && _client->IsHT(); }

void APIService::UploadEvent(JsonObject eventData, Action onSuccess, TextCallback onError) {
  if (!_client) return onError("There is no backend client");
  _client->LogEvent(eventData, std::move(onSuccess), std::move(onError));
}

void APIService::CheckVPN(Component& routineHost, const TextMap& identifiers,
                          const TextMap& consentData, TextCallback onSuccess, TextCallback onError,
                          bool isSkipVpnCheck, bool isVpnDetected) {
  const std::string endpoint =
      BriskoApi::WithUserQuery("get/sanityCheck", "package", identifiers, consentData);
  // The "vd" header is "true" only for a detected VPN whose check is not skipped; detected and
  // skipped together send "false".
  routineHost.StartRoutine(
      RawCall(_settings.apiBaseUrl, _credentials)
          .WithMaxAttempts(kAttempts)
          .WithHeaders({{"vd", isVpnDetected && !isSkipVpnCheck ? "true" : "false"}})
          .PerformGetRequestRoutine(endpoint, {}, onSuccess, onError));
}

void APIService::CheckConsentRegion(Component& routineHost) {
  // The base address is empty because CONSENT_REGION_URL already starts with the host. No
  // callbacks are passed, so the caller learns nothing of the outcome.
  routineHost.StartRoutine(RawCall("", _credentials)
                               .WithMaxAttempts(kAttempts)
                               .PerformGetRequestRoutine(CONSENT_REGION_URL(), {}, {}, {}));
}

}  // namespace BriskoSDK
