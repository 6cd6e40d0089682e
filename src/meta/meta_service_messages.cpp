// The two roads by which in-game messages arrive, polling and push, and what a message does.

#include <fmt/core.h>

#include "backend/bk_api.h"
#include "base/numbers.h"
#include "base/random.h"
#include "brisko/gameapi/game-messaging.pb.h"
#include "meta/meta_service.h"
#include "platform/settings.h"
#include "protocol/wire.h"
#include "sdk/core/brisko_meta.h"
#include "shared/numbers/number_manager.h"

using namespace hx;

namespace BriskoSDK {

namespace messaging = brisko::gameapi::messaging;

// The answer goes to OnMessagesReceivedCallback. A failure is only logged, so the polling loop
// simply tries again after its next wait.
void MetaService::FetchNewMessages() {
  if (!Client()) return;
  Client()->FetchNewMessages(
      {this, &MetaService::OnMessagesReceivedCallback}, [](const std::string& error) {
        BriskoMeta::LogError("MetaService: Failed to fetch messages: " + error);
      });
}

void MetaService::StartMessagePullRoutine() {
  // Stopping first means a repeated call restarts the wait instead of running two polling loops.
  StopMessagePullRoutine();
  if (_settings.IsWebSocketEnabled || _settings.messagePullFrequency <= 0 || !serviceObject) return;
  _messagePullRoutine = StartRoutine(PullMessages());
}

Routine MetaService::PullMessages() {
  while (true) {
    // The wait comes before the fetch, so with a frequency of 10 the first poll is ten seconds
    // after the start.
    co_await Seconds{_settings.messagePullFrequency};
    // The setting is read again in each round, as it may have changed during the wait. A new
    // positive value sets the length of the next wait, and 0 or less ends the routine.
    if (_settings.messagePullFrequency <= 0) co_return;
    FetchNewMessages();
  }
}

void MetaService::OnMessagesReceivedCallback(const messaging::FetchInGameMessagesResponse& answer) {
  std::vector<InGameMessage> accepted;
  for (const InGameMessage& message : answer.messages()) {
    const std::string& package = message.package_id().value();
    // A message that names no package is meant for every app. This test must stay ahead of Accept,
    // which would otherwise record the id of a message that is then skipped.
    if (!package.empty() && package != platform::App().packageId) continue;
    if (!Accept(message)) continue;
    accepted.push_back(message);
    if (message.type() == messaging::BALANCE_UPDATE) ProcessBalanceUpdateMessage(message);
  }
  // Listeners get the whole batch in one call, after its balance updates have been applied, and
  // are not called for a batch with nothing new.
  if (!accepted.empty()) OnMessagesReceived.Raise(accepted);
}

Routine MetaService::StartPushClient() {
  if (!_settings.IsWebSocketEnabled || !Client() || !serviceObject) co_return;
  // The user id and the kind of user are asked for only after the client's status is complete.
  co_await Until([this] { return Client()->IsStatusComplete(); });
  if (!IsBKUser()) co_return;

  // Drops the client of an earlier call, so that two connections do not deliver side by side.
  DestroyNow(Ref<Component>(_metaMessageClient));
  _metaMessageClient = serviceObject->Add<MetaMessageClient>(Client()->UserId(),
                                                             Client()->ApiBaseUrl(), pushEndpoints);
  // Both handlers are attached before connecting, so that no early frame or error goes unheard.
  _metaMessageClient->OnBinaryMessageReceived.Add(this, &MetaService::HandleWebSocketBinaryMessage);
  _metaMessageClient->OnError.Add([](const std::string& error) {
    BriskoMeta::LogError("MetaService: WebSocket error: " + error);
  });
  _metaMessageClient->ConnectAsync();
}

// The channel is opened for this package alone, so a pushed message's package is not compared.
void MetaService::HandleWebSocketBinaryMessage(const std::string& frame) {
  if (frame.empty()) return;
  const std::optional<InGameMessage> message = protocol::FromFrame<InGameMessage>(frame);
  if (!message) {
    return BriskoMeta::LogError(
        fmt::format("MetaService: Invalid Protocol Buffer format (length={})", frame.size()));
  }
  if (!Accept(*message)) return;
  // Here listeners run before the balance is set, unlike in the polling path, where it is set
  // first.
  OnMessagesReceived.Raise({*message});
  if (message->type() == messaging::BALANCE_UPDATE) ProcessBalanceUpdateMessage(*message);
}

// Tests and records in one step: insert reports false for an id already in the table. Both roads
// share that table, so a message that comes by push and again by poll is handled once. A message
// without an id is refused.
bool MetaService::Accept(const InGameMessage& message) {
  return !message.id().empty() && _messageTable.insert(message.id()).second;
}

void MetaService::ProcessBalanceUpdateMessage(const InGameMessage& message) {
  if (!message.has_balance_update_payload()) return;
  const int64_t coins = message.balance_update_payload().coins();
  int64_t added = message.balance_update_payload().coins_added();
  if (_settings.CalculateCoinAddedOnClient) {
    // Computed as BigInt so that the subtraction cannot overflow. With a balance of 1000, a
    // message with 1250 coins gives 250 added, and one with 900 gives -100, which is logged and
    // counted as 0. A difference too large for int64_t becomes INT64_MAX. Within a batch each
    // message is compared with the balance left by the one before.
    const BigInt difference = BigInt(coins) - _currentBalance.coinBalance;
    const bool hasFallen = difference.Sign() < 0;
    if (hasFallen) {
      BriskoMeta::LogError("MetaService: CoinsAdded is negative: " + difference.ToString());
    }
    added = hasFallen ? 0 : difference.ToInt64().value_or(INT64_MAX);
  }
  ++_balanceUpdates;
  SetBalance({.coinBalance = coins, .coinAdded = added});
  if (const auto number = _numberManager ? _numberManager->GetNumber("coin") : nullptr) {
    number->Set(coins);
  }
}

// Feeds a made-up answer through the polling callback, so that it takes the same path as a fetched
// one. The new GUID gets it past the duplicate check in Accept, and the empty package id past the
// package filter. The debug total grows by 250 per call and sticks at the type's maximum.
void MetaService::SendDebugMessage() {
  constexpr int32_t kCoins = 250;
  _debugCoinBalance = SaturatingAdd(_debugCoinBalance, kCoins);

  messaging::FetchInGameMessagesResponse answer;
  InGameMessage& message = *answer.add_messages();
  message.set_id("debug_message_" + NewGuid());
  message.set_type(messaging::BALANCE_UPDATE);
  message.set_body_text("Great! {CoinsAdded} Coins!");
  message.mutable_text_color()->set_value("#000000");
  message.mutable_background_color()->set_value("#FFFFFF");
  message.mutable_icon_image()->set_value(debugMessageIconUrl);
  message.mutable_countdown_timer()->set_value(3);
  message.set_sound_type(messaging::DEFAULT_SOUND_TYPE);
  message.set_haptic_feedback(messaging::DEFAULT_HAPTIC_FEEDBACK);
  message.mutable_package_id()->set_value("");
  message.set_platform(brisko::gameapi::ANDROID);
  message.mutable_balance_update_payload()->set_coins(_debugCoinBalance);
  message.mutable_balance_update_payload()->set_coins_added(kCoins);
  OnMessagesReceivedCallback(answer);
}

}  // namespace BriskoSDK
