/*
 * Sends scores to the game backend as signed requests and reports each outcome through events and
 * the submission's own callback. Submit is the gate that the first try and the retries pass
 * through: it waits for the user identifiers and the encryption key, then hands over to Send. A
 * direct answer ends in Succeed, while an asynchronous one carries a command id that FollowCommand
 * turns into a balance first. Errors go to OnSendError, which either loops back through RetryLater
 * or ends in Fail. Until Initialize has run there is no encryption object, so submissions can only
 * wait and use up their retries.
 */
#include "backend/score/score_stat_sender_handler.h"

#include <algorithm>

#include "backend/api_service.h"
#include "backend/bk_api.h"
#include "backend/score/score_encryption.h"
#include "base/log.h"
#include "base/static_reset.h"
#include "base/text.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/core_service.h"
#include "sdk/core/ui_panel_no_internet_controller.h"
#include "sdk/identity/user_service.h"
#include "sdk/ui/ui_game_event.h"

namespace BriskoSDK {
namespace {

using namespace hx;

constexpr int kRetries = 3;
constexpr float kRetryDelay = 1;

const StaticReset kReset{[] {
  ScoreStatSenderHandler::Balance = -1;
  ScoreStatSenderHandler::OnBalanceUpdated.Clear();
}};

void LogInfo(std::string_view text) { Log::Info("[ScoreSend]: {}", text); }
void LogError(std::string_view text) { Log::Error("[ScoreSend]: {}", text); }

}  // namespace

// Both are defined here because the header only declares ScoreEncryption, and the unique_ptr needs
// the complete type to destroy it.
ScoreStatSenderHandler::ScoreStatSenderHandler() = default;
ScoreStatSenderHandler::~ScoreStatSenderHandler() = default;

void ScoreStatSenderHandler::Initialize() {
  scoreEncryption = std::make_unique<ScoreEncryption>(*this);
  OnInitializationSuccess();
}

void ScoreStatSenderHandler::OnPause(bool paused) {
  // A pause can come before Initialize, when there is nothing to pass it on to.
  if (scoreEncryption) scoreEncryption->OnApplicationPause(paused);
}

bool ScoreStatSenderHandler::IsNetworkError(std::string_view error) {
  static constexpr std::string_view kWords[] = {
      "network", "timeout", "connection", "unreachable", "no internet", "dns", "host", "refused"};
  // One matching word anywhere in the text is enough, so "Connection refused" counts and "Bad
  // request" does not.
  return std::ranges::any_of(kWords, [&](auto word) { return ContainsIgnoreCase(error, word); });
}

void ScoreStatSenderHandler::SubmitData(std::optional<int> score, std::optional<int> amount,
                                        std::optional<bool> isNewRecord, std::optional<bool> isBoss,
                                        std::optional<int> milestone,
                                        Callback<void(bool)> onComplete) {
  SubmitData({score, amount, isNewRecord, isBoss, milestone, std::move(onComplete)});
}

void ScoreStatSenderHandler::SubmitData(const ScoreSubmission& submission) {
  Submit(submission, kRetries);
}

void ScoreStatSenderHandler::Submit(const ScoreSubmission& submission, int retriesLeft) {
  // Retries come back through here, so a block that sets in during the waiting still stops the
  // submission.
  if (Analytics::IsFraudBlocked()) {
    LogError("[ScoreSend]: Score NOT SENDED: Fraud detection triggered - user is blocked.");
    return submission.onComplete(false);
  }
  const bool hasIds = _userService && _userService->IsHasAnyValidId();
  const bool hasKey = scoreEncryption && scoreEncryption->IsKeySended();
  if (hasIds && hasKey) return Send(submission, retriesLeft);
  // Starting from 3, a submission that never becomes ready is checked with 3, 2, 1 and 0 retries
  // left: four checks with three waits between them.
  if (retriesLeft > 0) {
    StartTask(this, RetryLater(submission, retriesLeft - 1));
    return;
  }
  if (!hasIds) LogError("Score NOT SENDED: User IDs not ready.");
  if (!hasKey) LogError("Score NOT SENDED: Encryption handshake not completed.");
  submission.onComplete(false);
}

// The submission is taken by value because the routine outlives the caller's reference while it
// waits.
Routine ScoreStatSenderHandler::RetryLater(ScoreSubmission submission, int retriesLeft) {
  co_await RealSeconds{kRetryDelay};  // the result screen may have stopped game time
  Submit(submission, retriesLeft);
}

void ScoreStatSenderHandler::Send(const ScoreSubmission& submission, int retriesLeft) {
  // The closure keeps its own copy of the submission, since the error may arrive after Send has
  // returned. Bound to this handler, it does nothing once the handler is destroyed.
  const BriskoApi::OnError onError{
      this, [=, this](const std::string& error) { OnSendError(error, submission, retriesLeft); }};
  const auto client = _apiService ? _apiService->BriskoApi() : nullptr;
  // This text has none of the words that IsNetworkError looks for, so a missing client fails at
  // once without a retry.
  if (!client) return onError("There is no backend client");

  // The encryption object is used without a check here: Submit calls Send only after finding it
  // present with its key sent.
  const BriskoApi::SignatureDelegate signer{
      this, [this](const std::string& query) { return scoreEncryption->GetSignature(query); }};
  // The client takes the two flags in the other order.
  const auto& [score, amount, isNewRecord, isBoss, milestone, onComplete] = submission;
  // Without a configuration the direct call is used.
  if (config && config->IsSendScoreAsync) {
    const auto onCommand = [=, this](const ScoreResponseAsync& answer) {
      FollowCommand(answer.commandId, submission);
    };
    client->SendGameScoreAsync(score, amount, isBoss, isNewRecord, milestone, signer,
                               {this, onCommand}, onError);
  } else {
    const auto onSent = [=, this](const ScoreResponse&) {
      LogInfo("$$$ Data send OK!");
      Succeed(submission);
    };
    client->SendGameScore(score, amount, isBoss, isNewRecord, milestone, signer, {this, onSent},
                          onError);
  }
}

void ScoreStatSenderHandler::FollowCommand(const std::string& commandId,
                                           const ScoreSubmission& submission) {
  LogInfo("Retrieved command id = " + commandId);
  const auto onResult = [=, this](const CommandScoreResult& result) {
    LogInfo(fmt::format("$$$ Command OK. Balance: {}", result.balance));
    // The static is set before the event, so listeners that read Balance already see the new
    // value.
    Balance = result.balance;
    OnBalanceUpdated.Raise(result.balance);
    Succeed(submission);
  };
  // A failed command is final. It does not pass through OnSendError, so retries that are left are
  // not spent on sending the score again.
  const auto onFail = [=, this] {
    LogError("Command FAIL");
    Fail(submission);
  };
  try {
    _apiService->BriskoApi()->ExecuteCommand<CommandScoreResult>(commandId, {this, onResult},
                                                                 {this, onFail});
  } catch (const std::exception& error) {
    LogError(fmt::format("ExecuteCommand threw: {}", error.what()));
    onFail();
  }
}

void ScoreStatSenderHandler::OnSendError(const std::string& error,
                                         const ScoreSubmission& submission, int retriesLeft) {
  LogError("Data send ERROR!");
  LogError(error);
  if (!IsNetworkError(error)) return Fail(submission);

  ShowNoInternetOnce();
  // Waiting for readiness has drawn on the same count. After two such waits the first send has 1
  // retry left, so a network error allows just one more send.
  if (retriesLeft == 0) {
    LogError("[ScoreSend]: All retry attempts exhausted for network error.");
    return Fail(submission);
  }
  LogInfo(fmt::format("Retrying submission (attempts left: {})", retriesLeft - 1));
  StartTask(this, RetryLater(submission, retriesLeft - 1));
  // Listeners hear of this attempt now, but onComplete is held back until the submission's final
  // outcome.
  StatSendMessageFailed.Raise();
}

void ScoreStatSenderHandler::Succeed(const ScoreSubmission& submission) {
  StatSendMessageSuccess.Raise();
  submission.onComplete(true);
  // By name: the player may have closed it long ago, and another panel be on top.
  if (std::exchange(_isNoInternetPopupShown, false) && _uiEvent) {
    _uiEvent->ClosePanel(UIPanelNoInternetData::kPanelName);
  }
}

void ScoreStatSenderHandler::Fail(const ScoreSubmission& submission) {
  StatSendMessageFailed.Raise();
  submission.onComplete(false);
}

void ScoreStatSenderHandler::ShowNoInternetOnce() {
  // The service is tested first, so a call without one does not use up the single showing. The
  // second flag is not cleared here, which limits the popup to once in the handler's life.
  if (!_coreService || std::exchange(_isNoInternetPopupShownOnce, true)) return;
  _isNoInternetPopupShown = true;
  _coreService->ShowMessageNoInternetConnection(/*isHidePanelOnConnection=*/false, nullptr);
}

}  // namespace BriskoSDK
