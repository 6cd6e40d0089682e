#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

/// Runs routines on one shared host that survives scene loads.
class Routines {
 public:
  class RoutineExtended;

  /// Runs `action` after `seconds` of game time, or for 0 on the next frame. Give the action an
  /// owner (`{this, [this] {...}}`): it is skipped if that is gone by then.
  static void ActionDelayed(hx::Action action, float seconds = 0);

  /// Nothing starts while the app is quitting.
  static hx::RoutineHandle StartRoutine(hx::Routine routine);
  template <hx::RoutineLambda F>
  static hx::RoutineHandle StartRoutine(F lambda) {
    return StartRoutine(hx::detail::KeepCaptures(std::move(lambda)));
  }
  static void StopRoutine(hx::RoutineHandle routine) { routine.Stop(); }

  /// The host's object.
  static hx::Ref<hx::Object> Helper();
};

/// A routine on the shared host that runs at most once at a time.
class Routines::RoutineExtended {
 public:
  /// `enumerator` makes the routine, anew for each start.
  RoutineExtended(std::function<hx::Routine()> enumerator, bool runNow);

  void Start();
  void Stop();
  bool isRunning() const { return _running.IsRunning(); }

 private:
  std::function<hx::Routine()> _enumerator;
  hx::RoutineHandle _running;
};
