/*
 * Builds in-game messages for the tests and hands them straight to MetaService's callback for
 * received messages, so that no request to the backend is needed.
 */
#pragma once

#include "brisko/gameapi/game-messaging.pb.h"
#include "meta_fixture.h"

namespace BriskoSDK {

// The balance and its gain are independent here: nothing checks that `added` fits `coins`, so
// tests may disagree on purpose.
inline InGameMessage BalanceMessage(const std::string& id, int64_t coins, int64_t added) {
  InGameMessage message;
  message.set_id(id);
  message.set_body_text("{CoinsAdded} of {Coins}");
  message.mutable_balance_update_payload()->set_coins(coins);
  message.mutable_balance_update_payload()->set_coins_added(added);
  return message;
}

// The text doubles as the id, so equal texts give equal ids.
inline InGameMessage PlainMessage(const std::string& text) {
  InGameMessage message;
  message.set_id(text);
  message.set_type(brisko::gameapi::messaging::CASHOUT_READY);
  message.set_body_text(text);
  return message;
}

/// Hands the service one poll's answer.
inline void Poll(std::initializer_list<InGameMessage> messages) {
  brisko::gameapi::messaging::FetchInGameMessagesResponse answer;
  answer.mutable_messages()->Add(messages.begin(), messages.end());
  hx::Assets::Find<MetaService>()->OnMessagesReceivedCallback(answer);
}

}  // namespace BriskoSDK
