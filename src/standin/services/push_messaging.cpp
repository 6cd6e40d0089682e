/*
 * Simulates push messaging: topic calls are recorded and answered from the settings, while tokens
 * and messages arrive as events. The first token comes from a task begun at start, later ones from
 * outside actions.
 */
#include "standin/services/push_messaging.h"

#include "engine/scene/routine.h"

namespace standin {

using namespace hx;

void PushMessaging::OnStart() {
  StartTask(this, [this]() -> Routine {
    // The token is raised once, so the task waits for a listener; raised sooner, it would reach
    // nobody.
    co_await Until{[this] { return !onToken.IsEmpty(); }};
    onToken.Raise("local-push-token");
  });
}

void PushMessaging::Subscribe(const std::string& topic, platform::OnOutcome onDone) {
  Record("Subscribe", {{"topic", topic}});
  Answer(options.subscribe, std::move(onDone));
}

void PushMessaging::Unsubscribe(const std::string& topic, platform::OnOutcome onDone) {
  Record("Unsubscribe", {{"topic", topic}});
  Answer(options.unsubscribe, std::move(onDone));
}

void PushMessaging::Perform(const Json& action) {
  if (const Json* token = action.Find("token")) return onToken.Raise(token->AsText());
  if (const Json* message = action.Find("message")) {
    return onMessage.Raise(FromJson<OrderedMap<std::string>>(*message));
  }
  StandIn::Perform(action);
}

}  // namespace standin
