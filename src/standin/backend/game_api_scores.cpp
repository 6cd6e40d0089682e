// The key handshake, signed scores, and the commands that asynchronous scores leave behind.

#include "base/crypto.h"
#include "base/random.h"
#include "base/text.h"
#include "standin/backend/game_api.h"

namespace standin {

using namespace hx;

Json GameApi::RegisterKey(const ServerRequest& request) {
  // The game escapes the key itself before its query builder does so again.
  const auto der = Crypto::FromBase64(UrlDecode(request.Parameter("publicKey")));
  if (!der || !Crypto::RsaKey::FromPublicDer(*der)) throw Refusal(400, "Not a public key");
  // By device, because the handshake may come before the game knows its user.
  _keysByDevice[request.Parameter("idfv")] = *der;
  return JsonObject{};
}

void GameApi::CheckSignature(const ServerRequest& request) {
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
}

int64_t GameApi::PayForScore(const ServerRequest& request) {
  CheckSignature(request);
  const std::string userId = request.Parameter("user_id");
  const int64_t factor = AccountOf(userId).IsBoosted(Now()) ? _settings.coins.boosterFactor : 1;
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
