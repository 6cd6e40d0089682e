// The key handshake, signed scores, and the commands that asynchronous scores leave behind.

#include "base/crypto.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "standin/backend/game_api.h"

namespace standin {
namespace {

using namespace hx;

/// How far a score's timestamp may lie from the backend's clock, either way. The game signs a
/// score the moment it sends it, so an older one is being replayed; the margin is for clocks
/// that disagree and for requests that were held up.
constexpr int64_t kTimestampToleranceSeconds = 10 * 60;

void CheckTimestamp(const std::string& text, int64_t now) {
  const std::optional<int64_t> timestamp = ParseInt64(text);
  if (!timestamp) throw Refusal(403, "The score carries no timestamp");
  if (*timestamp < now - kTimestampToleranceSeconds ||
      *timestamp > now + kTimestampToleranceSeconds) {
    throw Refusal(403, "The score's timestamp is too far from the backend's clock");
  }
}

}  // namespace

Json GameApi::RegisterKey(const ServerRequest& request) {
  // The game escapes the key itself before its query builder does so again.
  const auto der = Crypto::FromBase64(UrlDecode(request.Parameter("publicKey")));
  if (!der || !Crypto::RsaKey::FromPublicDer(*der)) throw Refusal(400, "Not a public key");
  // By device, because the handshake may come before the game knows its user. The record of
  // paid scores stays: the same key may be registered again, and would then sign them anew.
  const std::string device = request.Parameter("idfv");
  CheckId("device id", device);
  _keysByDevice[device] = *der;
  return JsonObject{};
}

std::string_view GameApi::CheckSignature(const ServerRequest& request) const {
  const auto key = _keysByDevice.find(request.Parameter("idfv"));
  if (key == _keysByDevice.end()) throw Refusal(403, "No key is registered for this device");

  // All that follows the mark counts as the signature, so nothing can be added unsigned.
  constexpr std::string_view kMark = "&signature=";
  const std::string_view query = request.Query();
  const size_t mark = query.find(kMark);
  if (mark == query.npos) throw Refusal(403, "The score is not signed");
  const auto signature = Crypto::FromBase64(query.substr(mark + kMark.size()));
  if (!signature ||
      !Crypto::RsaKey::FromPublicDer(key->second)->Verify(query.substr(0, mark), *signature)) {
    throw Refusal(403, "The signature does not match");
  }
  return query.substr(0, mark);
}

// The statuses that refuse a score are ones that the game takes for a refusal and does not send
// again, never ones whose text reads like a network failure (such as 408 "Request Timeout").
int64_t GameApi::PayForScore(const ServerRequest& request) {
  const std::string digest = Crypto::ToHex(Crypto::Sha256(CheckSignature(request)));
  const int64_t now = Now();
  CheckTimestamp(request.Parameter("timestamp"), now);
  // In the same transaction as the coins, so that a score counts as paid exactly when they stay.
  const std::string device = request.Parameter("idfv");
  if (!_database
           .Query("SELECT 1 FROM paid_scores WHERE device = ? AND digest = ?", {device, digest})
           .empty()) {
    throw Refusal(409, "This score has been paid already");
  }
  _database.Query("INSERT INTO paid_scores(device, digest) VALUES(?, ?)", {device, digest});

  const std::string userId = request.Parameter("user_id");
  const int64_t factor = AccountOf(userId).IsBoosted(now) ? _settings.coins.boosterFactor : 1;
  return Credit(userId, factor * _settings.coins.perScore);
}

Json GameApi::Score(const ServerRequest& request) {
  PayForScore(request);
  return JsonObject{};
}

Json GameApi::ScoreAsync(const ServerRequest& request) {
  const int64_t balance = PayForScore(request);
  const std::string id = NewGuid();
  _commands[id] = {_settings.commandPendingPolls, balance};
  return JsonObject{{"commandId", id}};
}

Json GameApi::CommandResult(const ServerRequest& request) {
  const std::string_view path = request.Path();
  const auto found = _commands.find(UrlDecode(path.substr(path.find('/') + 1)));
  if (found == _commands.end()) throw Refusal(404, "No such command");
  Command& command = found->second;
  if (command.pendingPolls > 0) {
    --command.pendingPolls;
    throw Refusal(425, "The command has not run yet");
  }
  return JsonObject{{"balance", command.balance}};
}

}  // namespace standin
