// The coin balance, the account data made from it, and the messages that announce it.

#include <algorithm>

#include "base/big_int.h"
#include "base/crypto.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "brisko/gameapi/game-data.pb.h"
#include "brisko/gameapi/game-messaging.pb.h"
#include "standin/backend/game_api.h"
#include "standin/backend/proto_json.h"

namespace standin {
namespace {

using namespace hx;
namespace data = brisko::gameapi::data;
namespace messaging = brisko::gameapi::messaging;

Json DecimalOfCents(double cents) {
  const std::string bytes = BigInt::FromDouble(cents).ToLittleEndian();
  return JsonObject{{"scale", 2}, {"value", Crypto::ToBase64(bytes)}};
}

/// Why a stored message cannot be sent; empty when it can.
std::string FaultOf(const std::optional<Json>& message) {
  if (!message) return "not JSON";
  try {
    ReadMessage<messaging::InGameMessage>(message->Dump());
    return {};
  } catch (const Refusal& refusal) {
    return refusal.what();
  }
}

// Whatever is answered 101 must be a handshake that the websocket layer accepts too.
void CheckHandshake(const ServerRequest& request) {
  if (!request.wantsWebSocket) {
    throw Refusal(426, "This path is a websocket", {{"Upgrade", "websocket"}});
  }
  if (request.Header("host").empty()) throw Refusal(400, "The handshake names no host");
  const std::string key = request.Header("sec-websocket-key");
  const std::optional<std::string> nonce = Crypto::FromBase64(key);
  if (key.size() != 24 || !nonce || nonce->size() != 16) {
    throw Refusal(400, "Sec-WebSocket-Key is not 16 bytes in Base64");
  }
  if (request.Header("sec-websocket-version") != "13") {
    throw Refusal(426, "Only version 13 of the websocket protocol is spoken",
                  {{"Sec-WebSocket-Version", "13"}});
  }
}

}  // namespace

int64_t GameApi::Credit(const std::string& userId, int64_t coins) {
  const int64_t balance = SaturatingAdd(AccountOf(userId).coins, coins);
  _database.Query("UPDATE accounts SET coins = ? WHERE user_id = ?", {balance, userId});
  const JsonObject payload{{"coins", ToText(balance)}, {"coinsAdded", ToText(coins)}};
  Send(userId, JsonObject{{"type", "BALANCE_UPDATE"},
                          {"bodyText", _settings.coins.messageText},
                          {"iconImage", _settings.coins.iconImage},
                          {"balanceUpdatePayload", payload}});
  return balance;
}

void GameApi::Send(const std::string& userId, Json message) {
  Deliver(userId, std::move(message), NewMessagePosition());
}

// Never given twice, even once the queue is empty, so that lost pushes, whichever is found lost
// first, go back in the order in which they were made.
int64_t GameApi::NewMessagePosition() {
  return _database
      .Query(
          "INSERT INTO last_message_position(id, position) VALUES(1, "
          "(SELECT COALESCE(MAX(position), 0) + 1 FROM messages)) "
          "ON CONFLICT(id) DO UPDATE SET position = MAX(position, "
          "(SELECT COALESCE(MAX(position), 0) FROM messages)) + 1 RETURNING position")[0][0]
      .AsInteger();
}

// A push that no socket took in goes back to the queue, where the next fetch or push channel
// finds it; the game knows a message by its id, so one read after all comes only once.
void GameApi::Deliver(const std::string& userId, Json message, int64_t position) {
  if (!message.Find("id")) message.Set("id", NewGuid());
  if (!message.Find("createdAt")) message.Set("createdAt", TimeText(Now()));
  // The address is filled in as the message leaves: a kept one may come from an earlier launch,
  // which listened on another port.
  const auto parsed = ReadMessage<messaging::InGameMessage>(Addressed(message).Dump());
  // A place already taken, which only a file of an earlier build can hold, puts it last.
  const auto queue = [this, userId, json = message.Dump(), position] {
    _database.Query(
        "INSERT INTO messages(position, user_id, json) VALUES(CASE WHEN EXISTS("
        "SELECT 1 FROM messages WHERE position = ?1) THEN NULL ELSE ?1 END, ?2, ?3)",
        {position, userId, json});
  };
  if (!_push(userId, parsed.SerializeAsString(), queue)) queue();
}

// One by one: the game reads a fetched batch as a whole, so a single entry that it cannot read
// would cost it all the others, and such an entry can only come from a damaged or older file.
std::vector<GameApi::WaitingMessage> GameApi::TakeWaitingMessages(const std::string& userId) {
  std::vector<WaitingMessage> messages;
  for (const Database::Row& row : _database.Query(
           "SELECT position, json FROM messages WHERE user_id = ? ORDER BY position", {userId})) {
    std::optional<Json> message = row[1].IsText() ? Json::TryParse(row[1].AsText()) : std::nullopt;
    if (const std::string fault = FaultOf(message); !fault.empty()) {
      Log::Warning("The backend drops a waiting message that it cannot send ({}): {}", fault,
                   row[1].Dump());
      continue;
    }
    messages.push_back({row[0].AsInteger(), std::move(*message)});
  }
  _database.Query("DELETE FROM messages WHERE user_id = ?", {userId});
  return messages;
}

Json GameApi::Addressed(Json message) const {
  if (const Json* icon = message.Find("iconImage"); icon && icon->IsText())
    message.Set("iconImage", ReplaceAll(icon->AsText(), "{loopback}", _ownAddress));
  return message;
}

Json GameApi::FetchMessages(const ServerRequest& request) {
  const auto asked = ReadMessage<messaging::FetchInGameMessagesRequest>(request.body);
  JsonArray messages;
  for (WaitingMessage& waiting : TakeWaitingMessages(asked.user_id().user_id().value())) {
    messages.push_back(Addressed(std::move(waiting.message)));
  }
  return JsonObject{{"messages", messages}};
}

ServerReply GameApi::OpenPushChannel(const ServerRequest& request) {
  const std::string userId = request.Parameter("userId");
  CheckHandshake(request);
  if (userId.empty()) throw Refusal(400, "The request names no user");
  // Once the socket is open, for a handshake can still fail. Left waiting, they would arrive
  // after newer ones and bring an old balance back; one that is lost goes back to its place.
  const auto pushWaiting = [this, userId] {
    for (WaitingMessage& waiting : TakeWaitingMessages(userId)) {
      Deliver(userId, std::move(waiting.message), waiting.position);
    }
  };
  return {.status = ServerReply::kSwitchProtocols, .onUpgraded = pushWaiting};
}

Json GameApi::FetchGameData(const ServerRequest& request) {
  const auto asked = ReadMessage<data::FetchGameDataRequest>(request.body);
  const Account account = AccountOf(asked.user().user_id().value());
  JsonArray results;
  for (const int kind : asked.desired_data_in_response()) {
    const auto add = [&](std::string_view member, Json value) {
      const std::string* status =
          _settings.gameDataStatus.Find(data::DesiredDataInResponse_Name(kind));
      const bool failed = status && *status != "SUCCESS";
      // Also a failure carries the member, empty: nothing else says which kind it is about.
      results.push_back(JsonObject{{"status", failed ? *status : "SUCCESS"},
                                   {std::string(member), failed ? JsonObject{} : value}});
    };
    switch (kind) {
      case data::ACCOUNT_BALANCE:
        add("accountBalance", JsonObject{{"coinsBalance", ToText(account.coins)}});
        break;
      case data::CASHOUT_DATA: add("cashoutData", CashoutOf(account)); break;
      case data::EARNINGS_DATA: add("earningsData", EarningsOf(account)); break;
      default: throw Refusal(400, "Unknown kind of data");
    }
  }
  return JsonObject{{"results", results}};
}

Json GameApi::CashoutOf(const Account& account) const {
  const BackendSettings::Cashout& cashout = _settings.cashout;
  const int64_t wait = std::max(cashout.waitSeconds, 0);
  const int64_t left = std::clamp<int64_t>(account.createdAt + wait - Now(), 0, wait);
  return JsonObject{{"isCashoutEnabled", cashout.enabled.value_or(left == 0)},
                    {"nextCashoutInSeconds", left},
                    {"cashoutDeepLink", cashout.deepLink}};
}

Json GameApi::EarningsOf(const Account& account) const {
  const BackendSettings::Coins& coins = _settings.coins;
  const double cents = 100.0 * static_cast<double>(account.coins) / std::max(coins.perUsd, 1);
  return JsonObject{{"amountUsd", DecimalOfCents(cents)},
                    {"userCurrencyCode", coins.currencyCode},
                    {"userCurrencyAmount", DecimalOfCents(cents * coins.currencyPerUsd)}};
}

}  // namespace standin
