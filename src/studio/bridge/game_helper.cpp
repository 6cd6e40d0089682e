/*
 * Turns the game's reports about levels, scores and moves into log lines, tracker events, signals
 * on the shared channels and reward offers. Reports of a win or a loss also carry the game's
 * continuation, which is either run directly or handed to an offer. Much of this works through
 * file-level state: the shared events, the current helper and the reward calls supplied by
 * `SetRewardBonusCalls`. Trackers, handlers and ad managers are looked up anew for each call, and
 * their step is skipped when they are absent.
 */
#include "studio/bridge/game_helper.h"

#include "ads/ad_service.h"
#include "ads/audio/audio_ads_handler.h"
#include "backend/api_service.h"
#include "backend/event_tracker.h"
#include "backend/score/score_stat_sender_handler.h"
#include "base/log.h"
#include "base/static_reset.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/rateus/rate_us_handler.h"

using namespace hx;
using BriskoSDK::AdService;
using BriskoSDK::BriskoMeta;

namespace TarsenSDKAddition {
namespace {

using Difficulty = GameHelper::Difficulty;

// Both are set in `OnCreate`, and a helper created later replaces them. Until then the functions
// below find null and do without.
Ref<EventsHolder> gEvents;
Ref<GameHelper> gGameHelperInstance;
RewardBonusCalls gRewardBonus;

// Replaces the reward calls with empty ones and drops the popup listeners. The two references
// above are not touched here.
const StaticReset kReset{[] {
  gRewardBonus = {};
  GameHelper::BriskoPopupActiveChanged.Clear();
}};

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
  Log::Info("[GameHelper]: {}", fmt::format(format, std::forward<Args>(args)...));
}

/// Empty for none.
std::string_view NameOf(Difficulty difficulty) {
  constexpr std::string_view kNames[] = {"", "Easy", "Medium", "Hard", "Expert"};
  // A negative value becomes a huge index in the cast, so the single comparison covers both ends.
  // Value 3 gives "Hard", and 5 gives an empty name.
  const auto index = static_cast<size_t>(difficulty);
  return index < std::size(kNames) ? kNames[index] : "";
}

// Zeros are left out. A boss level with score 1200, 3 stars and difficulty value 3 reads "boss
// score:1200 stars:3 Hard".
std::string DescribeResult(bool isBoss, int score, int stars, Difficulty difficulty) {
  return fmt::format("{}{}{}{}", isBoss ? "boss " : "",
                     score ? fmt::format("score:{} ", score) : "",
                     stars ? fmt::format("stars:{} ", stars) : "", NameOf(difficulty));
}

// Null when the service is absent, so callers test the result before they use it.
Ref<BriskoApi::EventTracker> Tracker() {
  const auto api = BriskoMeta::GetServiceStatic<BriskoSDK::APIService>();
  return api ? api->EventTracker() : nullptr;
}

template <class Handler>
Ref<Handler> FindHandler() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  return root ? root->GetHandler<Handler>() : nullptr;
}

// An offer that is set takes over `onContinue` and has to run it, since nothing here does so
// afterwards. Without an offer the game continues at once.
void Offer(const Callback<void(Action)>& tryShow, const Action& onContinue) {
  tryShow ? tryShow(onContinue) : onContinue();
}

/// The review prompt takes the place of the offer; the game goes on either way.
void FollowUpWin(const Action& onContinue) {
  gRewardBonus.scheduleInactivityNotifications();
  // `RateUs` is called for its effect as well as its answer. If it returns true the game continues
  // right away, without waiting for the prompt to close; otherwise the offer gets its turn.
  GameHelper::RateUs() ? onContinue() : Offer(gRewardBonus.tryShowEndGameRewardOffer, onContinue);
}

// Unlike a win, a loss never asks for a review and goes straight to the offer.
void FollowUpLoss(const Action& onContinue) {
  gRewardBonus.scheduleInactivityNotifications();
  Offer(gRewardBonus.tryShowEndGameRewardOffer, onContinue);
}

// Skips a null flag, and a value that is already set does not reach `SetValue` again.
void SetFlag(Ref<TarsenSDK::BoolVariable> flag, bool value) {
  if (flag && flag->Value() != value) flag->SetValue(value);
}

}  // namespace

void GameHelper::OnCreate() {
  gEvents = tarsenEvents;
  gGameHelperInstance = this;
  _popupsDetector =
      std::make_unique<BriskoUIPopupDetector>(Owner(), _uiEvent, onBriskoPopupActiveChanged);
}

// The pointer stays set after `Dispose`, because `IsBriskoPopupActive` dereferences it without a
// test of its own.
void GameHelper::OnDestroy() { _popupsDetector->Dispose(); }

void GameHelper::OnPause(bool paused) {
  // Only going into the pause counts; coming back from it schedules nothing.
  if (!paused) return;
  Note("--- Paused ---");
  gRewardBonus.scheduleInactivityNotifications();
}

bool GameHelper::IsBriskoPopupActive() {
  return gGameHelperInstance && gGameHelperInstance->_popupsDetector->IsBriskoPopupActive();
}

Ref<EventsHolder> GameHelper::Instance() { return gEvents; }

// Replaces the whole set: a call left out of `calls` is empty afterwards, and the earlier one is
// not kept.
void GameHelper::SetRewardBonusCalls(RewardBonusCalls calls) { gRewardBonus = std::move(calls); }

void GameHelper::OnLevelStart(int levelIdx, bool isBoss, Difficulty difficulty) {
  // The two zeros keep score and stars out of the line, so a boss level 7 of difficulty value 3
  // logs "--- Level 7 Start! boss Hard ---".
  Note("--- Level {} Start! {} --- ", levelIdx, DescribeResult(isBoss, 0, 0, difficulty));
  if (const auto tracker = Tracker()) tracker->LevelStart(levelIdx, isBoss, difficulty);
  if (gEvents && gEvents->evLevelStarted) gEvents->evLevelStarted->Raise(levelIdx);
  gRewardBonus.scheduleInactivityNotifications();
}

// The tracker and the audio ads have to hear of the level before `FollowUpWin`, which may run
// `onContinue` at once. If the game started its next level from there, that start would otherwise
// be tracked ahead of this completion.
void GameHelper::OnLevelComplete(int levelIdx, bool isBoss, int score, int stars,
                                 Difficulty difficulty, Action onContinue) {
  Note("--- Level {} Complete! {} --- ", levelIdx,
       DescribeResult(isBoss, score, stars, difficulty));
  if (const auto tracker = Tracker())
    tracker->LevelComplete(levelIdx, isBoss, score, stars, difficulty);
  if (const auto audio = FindHandler<BriskoSDK::AudioAdsHandler>())
    audio->OnLevelComplete(levelIdx);
  FollowUpWin(onContinue);
}

// Follows the order of `OnLevelComplete`, with the continuation last, but the audio ads are not
// told of a loss.
void GameHelper::OnLevelFailed(int levelIdx, bool isBoss, int score, int stars,
                               Difficulty difficulty, Action onContinue) {
  Note("--- Level {} Failed! {} --- ", levelIdx, DescribeResult(isBoss, score, stars, difficulty));
  if (const auto tracker = Tracker())
    tracker->LevelFailed(levelIdx, isBoss, score, stars, difficulty);
  FollowUpLoss(onContinue);
}

void GameHelper::OnGameStart(Difficulty difficulty) {
  Note("--- Game Start --- ");
  // The channel is raised before the tracker is called, the reverse of `OnLevelStart`.
  if (gEvents && gEvents->evGameStarted) gEvents->evGameStarted->Raise();
  if (const auto tracker = Tracker()) tracker->GameStart(difficulty);
  gRewardBonus.scheduleInactivityNotifications();
}

// Reports a result without a level: score and record go to the tracker but not into the log line,
// and the audio ads are not involved.
void GameHelper::OnGameCompete(int score, bool isHighScore, Difficulty difficulty,
                               Action onContinue) {
  Note("--- Game Complete --- ");
  if (const auto tracker = Tracker()) tracker->GameComplete(score, isHighScore, difficulty);
  FollowUpWin(onContinue);
}

void GameHelper::OnGameFail(int score, bool isHighScore, Difficulty difficulty, Action onContinue) {
  Note("--- Game Fail --- ");
  if (const auto tracker = Tracker()) tracker->GameFail(score, isHighScore, difficulty);
  FollowUpLoss(onContinue);
}

// Raises the channel and nothing else; a move is neither logged nor tracked here.
void GameHelper::MovePerformed() {
  if (gEvents && gEvents->evMovePerformed) gEvents->evMovePerformed->Raise();
}

void GameHelper::MainMenuLaunched() {
  Note("--- Main Menu Launched ---");
  gRewardBonus.scheduleInactivityNotifications();
}

void GameHelper::ReportScore(int score) {
  Note("--- Score: {} ---", score);
  // The tracker is told not to send at once, so when the score goes out is left to it.
  if (const auto tracker = Tracker()) tracker->ReportScore(score, /*sendImmediately=*/false);
}

void GameHelper::SubmitData(std::optional<int> score, std::optional<int> amount,
                            std::optional<bool> isNewRecord, std::optional<bool> isBoss,
                            std::optional<int> milestone, Callback<void(bool)> onComplete) {
  // Tests whether a value is present, not whether it is zero, so a score of 0 is logged here
  // although `DescribeResult` would drop it. The other arguments are passed on without being
  // logged.
  Note("--- Submit: {}{} ---", score ? fmt::format("score: {} ", *score) : "",
       amount ? fmt::format("amount: {} ", *amount) : "");
  if (const auto sender = FindHandler<BriskoSDK::ScoreStatSenderHandler>()) {
    sender->SubmitData(score, amount, isNewRecord, isBoss, milestone, std::move(onComplete));
  }
}

void GameHelper::ShowRewarded(const std::string& placement, Callback<void(bool)> callback) {
  if (const auto ads = BriskoMeta::GetServiceStatic<AdService>())
    ads->ShowRewarded(placement, callback);
}

bool GameHelper::IsRewardedLoaded() const {
  const auto manager = AdService::FindManager();
  return manager && manager->RewardedVideoLoaded();
}

// `onReward` is the continuation handed to `Offer`. It also runs when no mid-game offer is set, so
// its running does not prove that a reward was earned.
void GameHelper::ShowInterMidgame(Action onReward) {
  Offer(gRewardBonus.tryShowMidGameBonusOffer, onReward);
}

// The early interstitial is tried first. When it cannot be shown, `interFallback` is requested
// only if `isShowFallback` is true, and without asking here whether that one can be shown.
void GameHelper::ShowInterEarly(bool isShowFallback, BriskoSDK::InterNames interFallback) {
  const auto manager = AdService::FindManager();
  if (!manager) return;
  if (manager->IsCanShowInterstitial(BriskoSDK::InterNames::EARLY)) {
    manager->ShowInterstitialEarly();
  } else if (isShowFallback) {
    manager->ShowInterstitial(interFallback);
  }
}

// Without shared events the request is dropped, not remembered for later.
void GameHelper::SetPreventCoinBoosterIcon(bool isPrevent) {
  if (gEvents) SetFlag(gEvents->preventIconShowingVariable, isPrevent);
}

void GameHelper::SetPreventAutoOpenPopup(bool isPrevent) {
  if (gEvents) SetFlag(gEvents->preventAutoOpenPopupVariable, isPrevent);
}

void GameHelper::DoWithFraudCheck(const Action& onCheck, bool /*isPassAlways*/) { onCheck(); }

bool GameHelper::RateUs() {
  const auto handler = FindHandler<BriskoSDK::RateUsHandler>();
  if (!handler) return false;
  // Comes before `IsReady`, so the answer that `FollowUpWin` acts on is the handler's state after
  // the request.
  handler->ShowReviewCheck(true, 1.5f, {});
  return handler->IsReady();
}

}  // namespace TarsenSDKAddition
