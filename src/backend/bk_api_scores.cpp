// The key handshake, signed scores and the commands that asynchronous scores leave behind.

#include "backend/bk_api.h"
#include "backend/kit_access.h"
#include "backend/score_sender_utils.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/settings.h"

namespace BriskoApi {
namespace {

using namespace hx;
using Requests::Score::ScoreGamekeyRequestAndroid;
using Requests::Score::ScoreGamekeyResponse;
using Requests::ScoreSend::ScoreRequest;

// Fills only what describes the play; `SendScore` adds who and where. The optionals keep "not
// given" apart from a real 0 or false.
ScoreRequest RequestOf(std::optional<int> score, std::optional<int> amount,
                       std::optional<bool> isBoss, std::optional<bool> isNewRecord,
                       std::optional<int> milestone) {
  return {.score = score,
          .amount = amount,
          .is_boss = isBoss,
          .is_new_record = isNewRecord,
          .milestone = milestone};
}

}  // namespace

// Does not wait for a user id: the request carries `userId` as it stands now, even if it is still
// empty.
void BKAPI::Handshake(std::string publicKey, OnAnswer<ScoreGamekeyResponse> onSuccess,
                      OnError onFail) {
  const platform::AppInfo app = platform::App();
  const ScoreGamekeyRequestAndroid request{.applicationId = app.packageId,
                                           .gaid = Idfa(),
                                           .idfv = Idfv(),
                                           .userId = userId,
                                           .gameVersion = app.version,
                                           .sdkVersion = KitVersion(),
                                           .publicKey = std::move(publicKey)};
  StartRoutine(Runner<ScoreGamekeyRequestAndroid, ScoreGamekeyResponse>().PerformGetRequestRoutine(
      "post/game-key", request, onSuccess, onFail));
}

// `TResponse` is deduced from `onSuccess`, so the callback's type decides how the answer is read.
// As the body stands in this source file, other files cannot instantiate it for a new answer type
// by themselves.
template <class TResponse>
void BKAPI::SendScore(std::string path, ScoreRequest request, SignatureDelegate encoder,
                      OnAnswer<TResponse> onSuccess, OnError onError) {
  // `mutable` lets the function fill in its own captured copy of the request. The identity fields
  // are set when it runs, not when the score is reported, so a user id that arrives in between is
  // included.
  const auto send = [=, this]() mutable {
    const platform::AppInfo app = platform::App();
    request.game_id = app.packageId;
    request.gameVersion = app.version;
    request.sdkVersion = KitVersion();
    request.user_id = userId;
    request.gaid = Idfa();
    request.idfv = Idfv();
    request.apiLevel = BK_API_VERSION;
    // Taken at the time of sending, so a wait for the user id does not make the stamp old.
    request.timestamp = ToText(ScoreSenderUtils::DatetimeToTimestamp());
    // The request must be complete at this point, as the runner receives it together with the
    // encoder for the "signature" field. A field set later would not be part of what is sent.
    StartRoutine(Runner<ScoreRequest, TResponse>()
                     .WithSignature(encoder, "signature")
                     .PerformGetRequestRoutine(path, request, onSuccess, onError));
  };
  // The same `onError` serves the wait for the user id and the request itself, so a caller cannot
  // tell from the callback alone which of them failed.
  ExecuteWithUserId(send, onError);
}

void BKAPI::SendGameScore(std::optional<int> score, std::optional<int> amount,
                          std::optional<bool> isBoss, std::optional<bool> isNewRecord,
                          std::optional<int> milestone, SignatureDelegate encoder,
                          OnAnswer<ScoreResponse> onSuccess, OnError onError) {
  SendScore("webhooks/game-score", RequestOf(score, amount, isBoss, isNewRecord, milestone),
            encoder, onSuccess, onError);
}

// Takes the same values and goes through the same signing as `SendGameScore`; the path and the
// type of the answer are what differ.
void BKAPI::SendGameScoreAsync(std::optional<int> score, std::optional<int> amount,
                               std::optional<bool> isBoss, std::optional<bool> isNewRecord,
                               std::optional<int> milestone, SignatureDelegate encoder,
                               OnAnswer<ScoreResponseAsync> onSuccess, OnError onError) {
  SendScore("webhooks/game-score/async", RequestOf(score, amount, isBoss, isNewRecord, milestone),
            encoder, onSuccess, onError);
}

// The id comes from the server, and must not be able to send our credentials to another path.
std::optional<std::string> BKAPI::CommandPath(const std::string& commandId) {
  // Percent-encoding leaves dots as they are, so "." and ".." would come through it and be
  // resolved as path steps: "commands/.." leads out of the folder. A blank id names no command.
  // For all of these there is no path.
  if (IsBlank(commandId) || commandId == "." || commandId == "..") return std::nullopt;
  // A slash in the id is encoded and cannot start a new path segment: "a/b" gives
  // "commands/a%2Fb".
  return "commands/" + UrlEncode(commandId);
}

// For callers who need to know only that the command is done: the result is read as a
// `CommandResponce` and then dropped.
void BKAPI::ExecuteCommand(std::string commandId, Action onSuccess, Action onFail) {
  ExecuteCommand<CommandResponce>(
      std::move(commandId), [onSuccess](const CommandResponce&) { onSuccess(); }, onFail);
}

}  // namespace BriskoApi
