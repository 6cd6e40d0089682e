#pragma once

#include "shared/singleton_behaviour.h"

/// Makes sure that a UI event system is current: at first, and on every pause and change of focus.
class EventSystemChecker final : public SingletonBehaviour<EventSystemChecker> {
 public:
  void OnPause(bool) override { _Restart(); }
  void OnFocus(bool) override { _Restart(); }

  hx::Template _esTemplate;

 private:
  void AwakeSingleton() override { _Restart(); }
  void _Restart();
};
