/*
 * Passes raised events to the registered listeners, which join their channels in OnEnable and
 * leave them in OnDisable.
 */
#include "sdk/ui/game_event.h"

#include <algorithm>

namespace BriskoSDK {

void GameEvent::Raise(const GameEventData* eventData, const hx::Action& OnComplete) {
  // Walks a copy because listeners may register or unregister during the calls. One that leaves
  // before its turn is skipped by the check against the live list, and one that joins waits for
  // the next raise.
  const auto listeners = _listeners;
  for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
    if (*listener && IsRegistered(**listener)) (*listener)->OnEventRaised(eventData, OnComplete);
  }
}

bool GameEvent::IsRegistered(GameEventListener& listener) const {
  return std::find(_listeners.begin(), _listeners.end(), hx::Ref(listener)) != _listeners.end();
}

void GameEvent::RegisterListener(GameEventListener& listener) {
  if (!IsRegistered(listener)) _listeners.push_back(listener);
}

void GameEvent::UnregisterListener(GameEventListener& listener) {
  std::erase(_listeners, hx::Ref(listener));
}

void GameEventListener::OnEnable() {
  for (const hx::Ref<GameEvent>& channel : eventItems) {
    if (channel) channel->RegisterListener(*this);
  }
}

void GameEventListener::OnDisable() {
  for (const hx::Ref<GameEvent>& channel : eventItems) {
    if (channel) channel->UnregisterListener(*this);
  }
}

}  // namespace BriskoSDK
