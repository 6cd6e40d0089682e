#pragma once

#include <memory>
#include <string>

#include "backend/api_settings.h"
#include "backend/offers_handler.h"
#include "sdk/core/backend_service.h"
#include "sdk/core/bk_service.h"

namespace BriskoApi {
class BKAPI;
class EventTracker;
}  // namespace BriskoApi

namespace BriskoSDK {

/// The way to the rewards backend: it configures and starts the client on its scene object, and
/// completes at once. Every accessor may be called at any time.
class APIService final : public BKService, public IBackendService {
 public:
  using OfferType = IOffersHandler::OfferType;

  /// Whether the player has a bonus to be offered.
  struct RewardBonusOfferStatus {
    bool ShouldShow = false;
    IOffersHandler::UserOfferPtr RewardedOffer;
  };

  /// The platform's user host, which the consent-region call goes to.
  std::string userHost;
  /// Called once the client is initialised. Without it there are no offers.
  hx::Callback<std::unique_ptr<IOffersHandler>(::BriskoApi::BKAPI&)> makeOffersHandler;

  /// Takes the build's settings and makes the credentials, which remote configuration cannot
  /// change. `CryptographyHelper::KEY` must be set.
  void SetDefaultSettings(APISettings defaults);

  void Initialize() override;
  void UpdateFromRemoteConfig(const std::string& jsonData) override;
  std::string GetDefaultConfigJson() const override;

  /// The client; empty before `Initialize`.
  hx::Ref<::BriskoApi::BKAPI> BriskoApi() const { return _client; }
  /// Empty until the status call has ended.
  hx::Ref<::BriskoApi::EventTracker> EventTracker() const;
  bool IsHighlyTrustedUser() const;
  /// The status answer's `lft`.
  std::string LFTString() const;

  // Bonus offers

  hx::Task<RewardBonusOfferStatus> GetRewardOfferStatus(OfferType type);
  hx::Task<RewardBonusOfferStatus> GetMidRewardOfferStatus();
  /// The very same offer as in mid-game.
  hx::Task<RewardBonusOfferStatus> GetEndRewardOfferStatus() { return GetMidRewardOfferStatus(); }
  hx::Task<RewardBonusOfferStatus> GetInactivityRewardOfferStatus();
  /// Whether the backend has paid the offer. Without `isAdSuccess` it is not asked to.
  hx::Task<bool> ClaimRewardOffer(OfferType type, bool isAdSuccess);
  hx::Task<bool> DismissRewardOffer(OfferType type);

  // IBackendService

  bool IsClientInited() const override;
  bool IsStatusComplete() const override;
  std::string BackendUserId() const override;
  bool IsHighlyTrusted() const override;
  void UploadEvent(hx::JsonObject eventData, hx::Action onSuccess, TextCallback onError) override;
  void CheckVPN(hx::Component& routineHost, const TextMap& identifiers, const TextMap& consentData,
                TextCallback onSuccess, TextCallback onError, bool isSkipVpnCheck,
                bool isVpnDetected) override;
  void CheckConsentRegion(hx::Component& routineHost) override;

 private:
  std::string CONSENT_REGION_URL() const { return userHost + "/pennant/location/attributes"; }

  APISettings _settings;
  APISettings _default_settings;
  std::string _credentials;
  hx::Ref<::BriskoApi::BKAPI> _client;
  std::unique_ptr<IOffersHandler> _offersHandler;
};

}  // namespace BriskoSDK
