/*
 * Runs the client's start-up exchange and the session timer that follows it. Init stores the
 * settings and starts a routine that waits for the user service, sends the first-launch request if
 * it is still due, and then asks for the status. Success, failure and an unreadable answer all end
 * in CompleteStatus, whose flag releases the actions held by ExecuteOnStatusComplete. Both
 * outcomes also create the event tracker, which OnFrame needs before it does anything.
 */
#include "backend/bk_api.h"

#include "backend/new_request.h"
#include "base/log.h"
#include "brisko/gameapi/game-status.pb.h"
#include "engine/storage/stored.h"
#include "platform/device.h"
#include "platform/services.h"
#include "protocol/wire.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/debug_tools.h"
#include "sdk/core/backend_service.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/identity/user_service.h"
#include "sdk/util/condition_wait_action_queue.h"

namespace BriskoApi {
namespace {

using namespace hx;
using namespace BriskoSDK;
namespace api = brisko::gameapi;
using api::status::GameStatusResponse;

constexpr std::string_view kFirstLaunchKey = "bk_first_launch_tracked";
constexpr int kStartUpAttempts = 5;

/// In the order of the answer's text, which the parsed message has lost and experiments rely on.
std::vector<RemoteVariable> GameVariablesOf(const GameStatusResponse& answer,
                                            const std::string& text) {
  const Json json = Json::Parse(text);
  // Protobuf's JSON form allows both spellings of the field name, so both are looked for. For
  // {"b": 1, "a": 2} the result is b, then a, whereas the parsed map promises no order.
  const Json& ordered = json[json.Find("gameVariables") ? "gameVariables" : "game_variables"];
  std::vector<RemoteVariable> variables;
  if (!ordered.IsObject()) return variables;
  const auto& values = answer.game_variables().fields();
  for (const auto& [key, unused] : ordered.AsObject()) {
    // The text gives the order and the parsed message the value; a key that the message lacks is
    // skipped, because `at` needs one that exists.
    if (values.contains(key)) variables.push_back(RemoteVariable::FromProto(key, values.at(key)));
  }
  return variables;
}

void ShareGameVariables(std::vector<RemoteVariable> variables) {
  // Debug values are merged first so that the remote configuration service receives the final
  // list.
  if (const auto debugTools = BriskoMeta::EnabledDebugTools()) {
    debugTools->MergeGameVariablesInto(variables);
  }
  const auto root = BriskoMeta::Existing();
  if (root && root->remoteConfigService) root->remoteConfigService->InitGameVariables(variables);
}

void ShareUserId(const std::string& userId) {
  if (const auto analytics = FindAnalytics()) {
    analytics->SetUserId(userId);
    analytics->SetUserProperty("user_id", userId);
  }
}

}  // namespace

const StatusResponse StatusResponse::Empty;

// Defined here, where ConditionWaitActionQueue is a complete type: the header only declares it,
// and destroying the unique_ptr members needs the full definition.
BKAPI::BKAPI() = default;
BKAPI::~BKAPI() = default;

void BKAPI::Init(const APISettings& newSettings, std::string newCredentials,
                 Callback<void(bool)> onInit) {
  settings = newSettings;
  credentials = std::move(newCredentials);
  // Read before the routine starts, since PerformFirstLaunchRequest decides by it. Any stored
  // value but 1 means that the request is still due.
  firstLaunchTracked = Stored::GetInt(kFirstLaunchKey) == 1;
  apiBaseURL = settings.apiBaseUrl;
  StartRoutine(WaitForUserServiceInitialization());
  // Set before the callback, so that code run from `onInit` already finds the client initialised,
  // though no status has arrived.
  _isInited = true;
  onInit(true);
}

void BKAPI::ExecuteWhenInited(Action action) {
  if (!waitQueue) {
    waitQueue = std::make_unique<ConditionWaitActionQueue>(this, Predicate{this, &BKAPI::IsInited});
  }
  waitQueue->EnqueueAction(std::move(action));
}

void BKAPI::ExecuteOnStatusComplete(Action action) {
  if (!waitStatusQueue) {
    waitStatusQueue =
        std::make_unique<ConditionWaitActionQueue>(this, Predicate{this, &BKAPI::IsStatusComplete});
  }
  waitStatusQueue->EnqueueAction(std::move(action));
}

void BKAPI::ExecuteWithUserId(Action send, OnError onError) {
  // The user id is tested when the action is released, not when it is queued. After a failed
  // status call it is still empty, so `onError` runs instead of `send`.
  ExecuteOnStatusComplete([=, this] { userId.empty() ? onError("User ID is not set") : send(); });
}

// GetWithStandardQuery calls this before its request, so changed identifiers reach the very next
// query.
void BKAPI::OnConsentChanged() {
  const platform::AppInfo app = platform::App();
  _standardRequestPayload = {.packageId = app.packageId,
                             .userId = userId,
                             .idfa = Idfa(),
                             .idfv = Idfv(),
                             .gameVersion = app.version,
                             .sdkVersion = KitVersion()};
}

std::string BKAPI::Idfa() const { return _userService ? _userService->IDFA() : ""; }

std::string BKAPI::Idfv() const { return _userService ? _userService->Idfv() : ""; }

// Anything that is not known to be iOS, including a missing device service, counts as Android; the
// status path is then "android/status/v2".
api::Platform BKAPI::Platform() {
  const auto* device = platform::Find<platform::Device>();
  return device && device->Facts().system == platform::OperatingSystem::Ios ? api::IOS
                                                                            : api::ANDROID;
}

std::string BKAPI::PlatformPath() { return Platform() == api::IOS ? "ios" : "android"; }

void BKAPI::LogError(std::string_view message) { Log::Error("[BriskoApi] {}", message); }

void BKAPI::FillUserIds(api::UserIds& ids) const {
  // An empty idfv is left out of the message, while the other two are set even when empty. Both
  // start-up requests carry an empty user id, as only the status answer supplies one.
  if (const std::string idfv = Idfv(); !idfv.empty()) ids.mutable_idfv()->set_value(idfv);
  ids.mutable_idfa()->set_value(Idfa());
  ids.mutable_user_id()->set_value(userId);
}

Routine BKAPI::WaitForUserServiceInitialization() {
  if (!_userService) LogError("There is no user service: requests go out without identifiers");
  // Without a user service the wait ends at once; with one, all three conditions must hold, so
  // that the identifiers and consent are settled before the first request.
  co_await Until{[user = _userService] {
    return !user || (user->IsInitialized() && user->IsConsentSet() && user->IsGettersDone());
  }};
  co_await PerformFirstLaunchRequest();
  co_await CheckStatus();
  if (settings.isUnifiedIdEnabled) CheckUnifiedIdStatus();
}

Routine BKAPI::PerformFirstLaunchRequest() {
  if (firstLaunchTracked) co_return;
  auto request = NewRequest<api::status::FirstLaunchRequest>();
  FillUserIds(*request.mutable_user());
  // The mark is stored only once the backend has accepted the request, so a failed one is tried
  // again at the next launch. The flush writes it out without waiting for a later save.
  const auto onAccepted = [this](const Requests::Empty::EmptyResponse&) {
    firstLaunchTracked = true;
    Stored::SetInt(kFirstLaunchKey, 1);
    Stored::Flush();
  };
  co_await Post<Requests::Empty::EmptyResponse>(PlatformPath() + "/first-launch",
                                                protocol::ToJson(request), kStartUpAttempts,
                                                {this, onAccepted}, &LogError);
  co_await NextFrame{};
}

// Asks for the raw text instead of a parsed message, because GameVariablesOf needs the order of
// its keys. The request is turned into JSON before the routine is returned, so the routine does
// not depend on the local object.
Routine BKAPI::CheckStatus() {
  auto request = NewRequest<api::status::GameStatusRequest>();
  request.set_platform(Platform());
  FillUserIds(*request.mutable_user());
  return Post<std::string>(PlatformPath() + "/status/v2", protocol::ToJson(request),
                           kStartUpAttempts, {this, &BKAPI::OnStatusText},
                           {this, &BKAPI::OnCheckStatusError});
}

void BKAPI::OnStatusText(const std::string& text) {
  GameStatusResponse answer;
  try {
    answer = protocol::FromJson<GameStatusResponse>(text);
  } catch (const protocol::ParseError& error) {
    // Returning here sends an unreadable answer down the failure path, and keeps a partly filled
    // message from being used.
    return OnCheckStatusError(error.what());
  }
  OnCheckStatusSuccess(answer, text);
}

// Half the kit waits for the last step, so no step that calls out may keep it from running.
void BKAPI::OnCheckStatusSuccess(const GameStatusResponse& answer, const std::string& text) {
  Stored::SetInt(IBackendService::kHasUserIdKey, 1);
  Stored::Flush();
  userId = answer.user_id();
  isHT = answer.is_ht();
  // Handlers find the user id and the trust flag set, but the stored status answer, the event
  // tracker and the completion flag come later.
  OnUserIdReady.Raise();
  _statusResponce = {userId, answer.examination_required(), answer.ad_variant(), answer.lft(),
                     isHT};

  StartEventTracker();
  if (answer.progress_tracking().has_limit()) {
    _eventTracker->SetChallengeScoreLimit(answer.progress_tracking().limit().value());
  }
  Guarded("sharing the game variables", [&] { ShareGameVariables(GameVariablesOf(answer, text)); });
  Guarded("sharing the user id", [&] { ShareUserId(userId); });
  CompleteStatus(answer.session_keep_alive_interval_in_minutes());
}

void BKAPI::OnCheckStatusError(const std::string& error) {
  LogError(error);
  // An empty record, unlike no record, tells callers that the status call has ended. The tracker
  // is still started and the status completed, so held actions are not left waiting.
  _statusResponce = BriskoApi::StatusResponse::Empty;
  LogError("[OnCheckStatusErrorAndroid] error: " + error);
  StartEventTracker();
  CompleteStatus(0);
}

void BKAPI::StartEventTracker() {
  // Created outside the guard, so the score limit can be set on it even if Start fails.
  _eventTracker = std::make_unique<BriskoApi::EventTracker>(
      *this, settings.eventTrackerCooldown, settings.sessionKeepAliveIntervalInMinutes);
  Guarded("starting the event tracker", [this] { _eventTracker->Start(); });
}

void BKAPI::CompleteStatus(int keepAliveMinutes) {
  // An answer of 10 replaces a configured 5; an answer of 0, which the failure path also passes,
  // keeps the 5. If the configured value is not positive either, OnFrame sends no keep-alive.
  sessionKeepAliveIntervalInMinutes =
      keepAliveMinutes > 0 ? keepAliveMinutes : settings.sessionKeepAliveIntervalInMinutes;
  sessionKeepAliveTimer = 0;
  // Set last, because held actions wait for this flag and should find everything else in place.
  _isStatusComplete = true;
}

void BKAPI::OnFrame() {
  if (!_eventTracker) return;
  _eventTracker->Update();
  if (sessionKeepAliveIntervalInMinutes <= 0) return;

  const double interval = sessionKeepAliveIntervalInMinutes * 60.0;
  sessionKeepAliveTimer += Time::Delta();
  if (sessionKeepAliveTimer < interval) return;
  // With 5 minutes the interval is 300 seconds. The timer was below 300 on the frame before, so it
  // can pass 600 only if a single frame took more than 300: from 250, a step of 400 gives 650 and
  // resets the session, while a step of 60 gives 310 and sends a keep-alive. Either way the timer
  // restarts from zero and the excess is dropped.
  if (std::exchange(sessionKeepAliveTimer, 0) > 2 * interval) {
    _eventTracker->ResetSession();
  } else {
    _eventTracker->TrackSessionKeepAlive();
  }
}

}  // namespace BriskoApi
