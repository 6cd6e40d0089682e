#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace hx {

/// Owns all objects and components and calls their hooks. Internal to the engine.
class World {
 public:
  ~World();

  /// Calls one hook, logging what it throws.
  static void Call(Component& component, std::string_view name, void (Component::*hook)());
  /// Brings components whose object changed its activity, or which are newly wired, up to date.
  static void Wake(std::vector<Component*>& components);

  void Build(const Action& wire);
  /// Runs `work` when the outermost `Build` ends, ahead of the hooks; or now, outside one.
  void AfterWiring(Action work);
  void Wire(Component& component);

  void QueueStart(Component& component);
  void RunStarts();
  void RunHooks(Hook hook);
  /// Calls `hook` on every enabled component, in tree order.
  void Broadcast(std::string_view name, const Callback<void(Component&)>& hook);

  void DestroyLater(Object& object, float delay);
  void DestroyLater(Component& component);
  void DestroyNow(std::vector<Object*> branches);
  void DestroyNow(Component& component);
  void DestroyDue();
  void DestroyAll(bool includeKept);
  /// Gives back the memory of what was destroyed. No hook or routine may be running.
  void FreeDestroyed();

  std::vector<Object*> roots;

 private:
  struct Doomed {
    Ref<Object> object;
    double time;
  };

  static bool MayRun(const Component& component);
  static void SortByOrder(std::vector<Component*>& components);
  static void MarkDying(Object& object, std::vector<Component*>& components);
  static void SayFarewell(std::vector<Component*>& components);
  void FinishWiring();
  void Start(Component& component);
  void Bury(Object& object);
  void Bury(Component& component);

  int _buildDepth = 0;
  std::vector<Action> _afterWiring;
  std::vector<Ref<Component>> _unwired;
  std::vector<Ref<Component>> _unstarted;
  std::array<std::vector<Ref<Component>>, 3> _hooked;  // by Hook, each sorted by order

  std::vector<Doomed> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<std::unique_ptr<Tracked>> _graveyard;
};

}  // namespace hx
