#pragma once

#include <memory>
#include <string>

#include "backend/score/score_stat_sender.h"
#include "sdk/core/bk_meta_component.h"

namespace BriskoSDK {

class APIService;
class ScoreEncryption;
class UIGameEvent;
class UserService;

/// Sends signed scores. It waits a little for the identifiers and the key, and tries again after
/// network errors; the two share one budget of retries.
class ScoreStatSenderHandler final : public BKMetaComponent<ScoreStatSender> {
 public:
  /// The balance of the last asynchronous score; -1 until there has been one.
  static inline int Balance = -1;
  static inline hx::Event<int> OnBalanceUpdated;

  hx::Ref<UIGameEvent> _uiEvent;
  hx::Ref<CoreService> _coreService;
  hx::Ref<UserService> _userService;
  hx::Ref<APIService> _apiService;

  hx::Event<> StatSendMessageSuccess;
  /// After every failed attempt, also one that is tried again.
  hx::Event<> StatSendMessageFailed;

  ScoreStatSenderHandler();
  ~ScoreStatSenderHandler() override;

  /// Unlike the configuration's, these make no connectivity check.
  void SubmitData(std::optional<int> score, std::optional<int> amount,
                  std::optional<bool> isNewRecord = {}, std::optional<bool> isBoss = {},
                  std::optional<int> milestone = {}, hx::Callback<void(bool)> onComplete = {});
  void SubmitData(const ScoreSubmission& submission);

  /// Whether an error text speaks of the network, so that trying again may help.
  static bool IsNetworkError(std::string_view error);

  void Initialize() override;
  void OnPause(bool paused) override;

 private:
  void Submit(const ScoreSubmission& submission, int retriesLeft);
  hx::Routine RetryLater(ScoreSubmission submission, int retriesLeft);
  void Send(const ScoreSubmission& submission, int retriesLeft);
  void FollowCommand(const std::string& commandId, const ScoreSubmission& submission);
  void OnSendError(const std::string& error, const ScoreSubmission& submission, int retriesLeft);
  void Succeed(const ScoreSubmission& submission);
  void Fail(const ScoreSubmission& submission);
  void ShowNoInternetOnce();

  std::unique_ptr<ScoreEncryption> scoreEncryption;
  bool _isNoInternetPopupShown = false;
  bool _isNoInternetPopupShownOnce = false;
};

}  // namespace BriskoSDK
