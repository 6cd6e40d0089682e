/*
 * Implements the channel without a payload; a listener is stored as a pair of object and method,
 * so RemoveListener finds it by building the same pair that AddListener stored.
 */
#include "studio/channels/game_event.h"

namespace TarsenSDK {

void GameEventBase<void>::Raise() {
  AddStackTrace();
  _listeners.CallNewestFirst();
  _actions.CallNewestFirst();
}

void GameEventBase<void>::AddListener(IGameEventListener<>& listener) {
  _listeners.AddOnce({&listener, &IGameEventListener<>::OnEventRaised});
}

void GameEventBase<void>::RemoveListener(IGameEventListener<>& listener) {
  _listeners.Remove({&listener, &IGameEventListener<>::OnEventRaised});
}

void GameEventBase<void>::RemoveAll() {
  _listeners.Clear();
  _actions.Clear();
}

}  // namespace TarsenSDK
