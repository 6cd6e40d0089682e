#pragma once

#include "platform/push_messaging.h"
#include "standin/common/stand_in.h"

namespace standin {

struct MessagingOptions {
  Answering subscribe;
  Answering unsubscribe;

  void Fields(hx::FieldList& field) { field("subscribe", subscribe)("unsubscribe", unsubscribe); }
};

/// Confirms topics and hands out a token. Its actions are {"token": "..."} and {"message": {...}}.
class PushMessaging final : public StandInWith<MessagingOptions>, public platform::PushMessaging {
 public:
  void Subscribe(const std::string& topic, platform::OnOutcome onDone) override;
  void Unsubscribe(const std::string& topic, platform::OnOutcome onDone) override;
  void Perform(const hx::Json& action) override;

 private:
  void OnStart() override;
};

}  // namespace standin
