#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/api_settings.h"
#include "backend/commands_executor.h"
#include "backend/event_tracker.h"
#include "backend/records.h"
#include "backend/web_request_helper.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "protocol/forward.h"
#include "sdk/util/time_utils.h"

namespace BriskoSDK {
class ConditionWaitActionQueue;
class UserService;
}  // namespace BriskoSDK

namespace BriskoApi {

/// What the client keeps of the status answer.
struct StatusResponse {
  /// Kept when the status call has failed.
  static const StatusResponse Empty;

  std::string userId;
  bool examinationRequired = false;
  std::string adVariant;
  std::string lft;
  bool isHT = false;
};

/// The client of the rewards platform's game API. It opens each launch with the first-launch and
/// status calls, then keeps the session and the UID2 token alive.
///
/// Every call reports through one of its two callbacks, either of which may be empty. A "held" call
/// waits until the status call has ended, well or badly.
class BKAPI : public hx::Component {
 public:
  static constexpr int BK_API_VERSION = 2;
  /// Seconds between two looks at the UID2 token.
  static constexpr float COOLDOWN = 5;

  hx::Ref<BriskoSDK::UserService> _userService;
  /// The whole URL that analytics events are uploaded to.
  std::string eventsUrl;
  /// The domain under which the ad SDKs expect the UID2 token.
  std::string uid2SourceDomain;

  hx::Event<> OnUserIdReady;
  /// Whether the platform wants a UID2 token, each time it says so.
  hx::Event<bool> OnStatusChanged;
  /// A new UID2 token, not a refreshed one, has gone to the ad SDKs.
  hx::Event<> OnTokenSet;

  BKAPI();
  ~BKAPI() override;

  // Life cycle: bk_api.cpp

  /// Calls `onInit` at once; the exchange with the backend goes on by itself.
  void Init(const BriskoSDK::APISettings& settings, std::string credentials,
            hx::Callback<void(bool)> onInit);
  void ExecuteWhenInited(hx::Action action);
  void ExecuteOnStatusComplete(hx::Action action);
  /// Brings the standard query up to date with the user's identifiers.
  void OnConsentChanged();

  bool IsInited() const { return _isInited; }
  bool IsStatusComplete() const { return _isStatusComplete; }
  /// Empty before the status answer, and after a failed status call.
  const std::string& UserId() const { return userId; }
  bool IsHT() const { return isHT; }
  bool IsHighlyTrustedUser() const { return _statusResponce && _statusResponce->isHT; }
  /// Nothing until the status call has ended.
  const std::optional<BriskoApi::StatusResponse>& StatusResponse() const { return _statusResponce; }
  /// Empty until the status call has ended.
  hx::Ref<BriskoApi::EventTracker> EventTracker() const { return _eventTracker.get(); }
  const std::string& ApiBaseUrl() const { return apiBaseURL; }
  /// The advertising id; empty without consent.
  std::string Idfa() const;
  std::string Idfv() const;
  static brisko::gameapi::Platform Platform();
  static std::string PlatformPath();
  static void LogError(std::string_view message);

  // Balance and offers: bk_api_rewards.cpp

  /// Held; fails without a user id.
  void FetchNewMessages(OnAnswer<brisko::gameapi::messaging::FetchInGameMessagesResponse> onSuccess,
                        OnError onFail);
  /// Held; fails without a user id.
  void FetchGameData(std::vector<brisko::gameapi::data::DesiredDataInResponse> desired,
                     OnAnswer<brisko::gameapi::data::FetchGameDataResponse> onSuccess,
                     OnError onFail);
  void GetAvailableOfferTypes(OnAnswer<brisko::gameapi::offers::GetOffersResponse> onSuccess,
                              OnError onError);
  void GetAvailableUserOffers(OnAnswer<brisko::gameapi::offers::GetUserOffersResponse> onSuccess,
                              OnError onError);
  /// `offerId` is the catalog's.
  void CreateNewUserOffer(int offerId,
                          OnAnswer<brisko::gameapi::offers::CreateUserOfferResponse> onSuccess,
                          OnError onError);
  /// `offerId` is the user offer's own.
  void UpdateUserOfferState(int offerId, brisko::gameapi::offers::OfferAction action,
                            hx::Action onSuccess, OnError onError);
  void GetMetaConfig(std::string endpoint, OnAnswer<Requests::Zolmeta::MetaResponse> onSuccess,
                     OnError onFail);

  // Scores and commands: bk_api_scores.cpp

  /// Registers the key that scores will be signed with.
  void Handshake(std::string publicKey, OnAnswer<Requests::Score::ScoreGamekeyResponse> onSuccess,
                 OnError onFail);
  /// Held; fails without a user id.
  void SendGameScore(std::optional<int> score, std::optional<int> amount,
                     std::optional<bool> isBoss, std::optional<bool> isNewRecord,
                     std::optional<int> milestone, SignatureDelegate encoder,
                     OnAnswer<ScoreResponse> onSuccess, OnError onError);
  /// As `SendGameScore`, but the outcome is left in a command.
  void SendGameScoreAsync(std::optional<int> score, std::optional<int> amount,
                          std::optional<bool> isBoss, std::optional<bool> isNewRecord,
                          std::optional<int> milestone, SignatureDelegate encoder,
                          OnAnswer<ScoreResponseAsync> onSuccess, OnError onError);

  /// Asks once for a command's result. Held.
  template <class T>
  void SendCommandId(const std::string& commandId, OnAnswer<T> onSuccess, OnError onError) {
    const auto path = CommandPath(commandId);
    if (!path) return onError("commandID is not valid");
    ExecuteOnStatusComplete([=, this] {
      StartRoutine(Runner<Requests::CommandRequest, T>().PerformGetRequestRoutine(
          *path, {}, onSuccess, onError));
    });
  }
  /// Polls for a command's result, after the commands that came before it.
  template <class T = CommandResponce>
  void ExecuteCommand(std::string commandId, std::type_identity_t<OnAnswer<T>> onSuccess,
                      hx::Action onFail) {
    const auto send = [=, this](OnAnswer<T> onAnswer, OnError onError) {
      SendCommandId<T>(commandId, onAnswer, onError);
    };
    _commandsExecutor.Execute<T>(send, onSuccess, onFail);
  }
  void ExecuteCommand(std::string commandId, hx::Action onSuccess, hx::Action onFail);

  // Events: bk_api_events.cpp

  /// An envelope that still lacks its payload.
  brisko::gameapi::events::GameEvent BuildGameEvent(const std::string& sessionId) const;
  void TrackEvent(const brisko::gameapi::events::GameEvent& event);
  /// Uploads one analytics event, with the common parameters added.
  void LogEvent(const hx::JsonObject& eventData, hx::Action onSuccess, OnError onError);
  /// A text that is no JSON object is uploaded as the parameter "message".
  void LogEvent(const std::string& eventText, hx::Action onSuccess, OnError onError);
  hx::JsonObject BuildCommonParams(const hx::JsonObject& eventData) const;

  // Advertising: bk_api_ads.cpp

  /// Gives the raw answer.
  void GetAdUnitIds(OnAnswer<std::string> onSuccess, OnError onError);
  void PostAdMobRevenue(AdMobRequestApiDto record, const std::string& tokenSecret);
  /// Held.
  void CheckLiveRampStatus(OnAnswer<Requests::LiveRamp::LiveRampStatusResponse> onSuccess,
                           OnError onFail);
  void UpdateLiveRampHashedEmail(OnAnswer<Requests::LiveRamp::LiveRampEmailHashResponse> onSuccess,
                                 OnError onFail);

  // The UID2 token: bk_api_unified_id.cpp

  /// Held.
  void CheckUnifiedIdStatus(OnAnswer<Requests::UnifiedId::UnifiedIdStatusResponse> onSuccess,
                            OnError onError);
  void UpdateUnifiedIdToken(OnAnswer<Requests::UnifiedId::UnifiedIdTokenResponse> onSuccess,
                            OnError onError);
  void RefreshUnifiedIdToken(OnAnswer<Requests::UnifiedId::UnifiedIdRefreshResponse> onSuccess,
                             OnError onError);
  /// Ask whether a token is wanted, and if so get a new one or refresh the old.
  void CheckUnifiedIdStatus();
  void CheckUnifiedIdStatusRefresh();
  /// Refused until the platform has been asked, and while either is under way.
  void UpdateToken();
  void RefreshToken();
  /// Hands the token to the ad SDKs. Its times count from now.
  void SetupToken(const Requests::UnifiedId::UnifiedIdTokenResponse& token);
  /// Renews a token that has expired.
  void ValidateState();
  bool IsTokenExpired() const;
  bool CanRefresh() const;
  bool IsUnifiedIdInitialized() const { return isUnifiedIdInitialized; }

  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  template <class TRequest, class TResponse>
  WebRequestHelper<TRequest, TResponse> Runner() const {
    return {apiBaseURL, credentials};
  }
  template <class TResponse>
  void GetWithStandardQuery(std::string path, OnAnswer<TResponse> onSuccess, OnError onError) {
    OnConsentChanged();
    StartRoutine(Runner<StandardRequestPayload, TResponse>().PerformGetRequestRoutine(
        std::move(path), _standardRequestPayload, onSuccess, onError));
  }
  template <class TResponse>
  hx::Routine Post(std::string path, std::string body, int attempts, OnAnswer<TResponse> onSuccess,
                   OnError onError) const {
    return Runner<Requests::Empty::EmptyRequest, TResponse>()
        .WithMaxAttempts(attempts)
        .PerformPostRequestRoutine(std::move(path), {}, std::move(body), onSuccess, onError);
  }
  void FillUserIds(brisko::gameapi::UserIds& ids) const;
  void ExecuteWithUserId(hx::Action send, OnError onError);

  hx::Routine WaitForUserServiceInitialization();
  hx::Routine PerformFirstLaunchRequest();
  hx::Routine CheckStatus();
  void OnStatusText(const std::string& text);
  void OnCheckStatusSuccess(const brisko::gameapi::status::GameStatusResponse& answer,
                            const std::string& text);
  void OnCheckStatusError(const std::string& error);
  void StartEventTracker();
  void CompleteStatus(int keepAliveMinutes);

  static std::optional<std::string> CommandPath(const std::string& commandId);
  template <class TResponse>
  void SendScore(std::string path, Requests::ScoreSend::ScoreRequest request,
                 SignatureDelegate encoder, OnAnswer<TResponse> onSuccess, OnError onError);

  hx::Routine LogEventRoutine(hx::JsonObject eventData, hx::Action onSuccess, OnError onError);

  void RenewTokenIfWanted(void (BKAPI::*renew)());
  bool BeginTokenUpdate(std::string_view caller);
  OnError TokenFailure(std::string tag);
  std::optional<hx::TimeSpan> SpanUntil(const std::string& end, std::string_view caller) const;

  BriskoSDK::APISettings settings;
  std::string apiBaseURL;
  std::string credentials;
  std::string userId;
  bool isHT = false;
  bool firstLaunchTracked = false;
  bool _isInited = false;
  bool _isStatusComplete = false;
  std::optional<BriskoApi::StatusResponse> _statusResponce;
  StandardRequestPayload _standardRequestPayload;
  CommandsExecutor _commandsExecutor;
  std::unique_ptr<BriskoApi::EventTracker> _eventTracker;
  std::unique_ptr<BriskoSDK::ConditionWaitActionQueue> waitQueue;
  std::unique_ptr<BriskoSDK::ConditionWaitActionQueue> waitStatusQueue;
  int sessionKeepAliveIntervalInMinutes = 0;
  double sessionKeepAliveTimer = 0;

  bool isUnifiedIdInitialized = false;
  bool isUpdateInProgress = false;
  std::string identityExpires, refreshExpires, refreshFrom;
  float timer = 0;
  /// Runs from the moment the token was received.
  BriskoSDK::ElapsedTimeTracker elapsedTimer;
};

}  // namespace BriskoApi
