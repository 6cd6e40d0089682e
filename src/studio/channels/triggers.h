#pragma once

#include "engine/scene/component.h"
#include "studio/channels/variable.h"

// Components whose operations content binds to controls, to drive channels and variables.

namespace TarsenSDK {

/// Raises a channel.
class GameEventTrigger : public hx::Component {
 public:
  void Raise();

  hx::Ref<GameEvent> ev;
};

/// Raises a channel with true or false.
class BoolGameEventTrigger : public hx::Component {
 public:
  void RaiseTrue() { Raise(true); }
  void RaiseFalse() { Raise(false); }

  hx::Ref<BoolGameEvent> ev;

 private:
  void Raise(bool value);
};

/// Gives a variable the opposite of what it is told.
class InvertVariable : public hx::Component {
 public:
  void Invert(bool value);

  hx::Ref<BoolVariable> variable;
};

namespace Actions {

/// Sets or flips a variable.
class ActionToggleBoolVariable : public hx::Component {
 public:
  void SetValue(bool value);
  void Flip() { SetValue(variable && !variable->Value()); }

  hx::Ref<BoolVariable> variable;
};

}  // namespace Actions
}  // namespace TarsenSDK
