/*
 * Decides when components get their hooks, and in which order. New components gather in `_unwired`
 * until the outermost `Build` ends; `FinishWiring` then passes them to `Wake` for creating and
 * enabling. Queued starts run at the head of `RunHooks`, and `Start` files the component under the
 * frame hooks it overrides. The lists hold `Ref`s, so components destroyed in between drop out.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/guard.h"
#include "base/type_name.h"
#include "engine/scene/engine.h"
#include "engine/scene/find.h"

namespace hx {
namespace {

struct FrameHook {
  std::string_view name;
  void (Component::*method)();
};

// Indexed by `Hook`, as `_hooked` is, so the order here must match that enum.
constexpr FrameHook kFrameHooks[] = {{"OnPhysicsStep", &Component::OnPhysicsStep},
                                     {"OnFrame", &Component::OnFrame},
                                     {"OnLateFrame", &Component::OnLateFrame}};

void LogFailedHook(const Component& component, std::string_view name) {
  LogCurrentException(
      fmt::format("{}::{} on \"{}\"", TypeName(typeid(component)), name, component.Owner().Path()));
}

// Empties the list before any hook runs, so that what hooks add lands in a fresh one. The plain
// pointers stay valid because destroyed components keep their memory until `FreeDestroyed`.
std::vector<Component*> TakeLiving(std::vector<Ref<Component>>& handles) {
  std::vector<Component*> living;
  for (const Ref<Component>& handle : handles) {
    if (handle) living.push_back(handle.Get());
  }
  handles.clear();
  return living;
}

}  // namespace

void World::Call(Component& component, std::string_view name, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (...) {
    LogFailedHook(component, name);
  }
}

void World::SortByOrder(std::vector<Component*>& components) {
  const auto byOrder = [](const Component* a, const Component* b) { return a->_order < b->_order; };
  if (std::is_sorted(components.begin(), components.end(), byOrder)) return;
  std::stable_sort(components.begin(), components.end(), byOrder);
}

void World::Wake(std::vector<Component*>& components) {
  // Any hook may switch or destroy any of the rest, so each step looks at the state afresh.
  SortByOrder(components);
  for (Component* component : components) {
    if (!component->_owner->IsActive()) component->StopAllRoutines();
  }
  // Two passes, so that the whole batch has had its turn at creation before the first enable hook
  // runs.
  for (Component* component : components) component->CreateIfDue();
  for (Component* component : components) component->EnableOrDisableIfDue();
}

void World::Build(const Action& wire) {
  ++_buildDepth;
  // Runs even if `wire` throws, so the depth cannot stay raised and hold back later hooks. A build
  // within a build takes it 1, 2, 1, 0, and only the 0 finishes the wiring.
  const ScopeExit finish([this] {
    if (--_buildDepth == 0) FinishWiring();
  });
  wire();
}

void World::AfterWiring(Action work) {
  _afterWiring.push_back(std::move(work));
  if (_buildDepth == 0) FinishWiring();
}

void World::Wire(Component& component) {
  _unwired.emplace_back(component);
  if (_buildDepth == 0) FinishWiring();
}

void World::FinishWiring() {
  std::vector<Component*> components = TakeLiving(_unwired);
  // The list is swapped out first, as the work may itself call `AfterWiring`.
  for (const Action& work : std::exchange(_afterWiring, {})) Guarded("an asset's OnLoad", work);
  for (Component* component : components) component->_wired = true;
  Wake(components);
}

void World::QueueStart(Component& component) {
  if (!std::exchange(component._startQueued, true)) _unstarted.emplace_back(component);
}

bool World::MayRun(const Component& component) {
  return component._awake && (Engine::Current().IsAppRunning() || component._owner->IsOverlay());
}

void World::RunStarts() {
  // A start hook may wake further components; those start in the same frame.
  for (bool anyStarted = true; anyStarted && !_unstarted.empty();) {
    // Ends the loop once a pass has only put paused components back; otherwise it would spin for
    // as long as the app is paused.
    anyStarted = false;
    std::vector<Component*> components = TakeLiving(_unstarted);
    SortByOrder(components);
    for (Component* component : components) {
      // Cleared for components that are not awake too: they leave the queue here and can be queued
      // again later.
      component->_startQueued = false;
      if (MayRun(*component)) {
        Start(*component);
        anyStarted = true;
      } else if (component->_awake) {
        QueueStart(*component);  // the app is paused
      }
    }
  }
}

void World::Start(Component& component) {
  component._started = true;
  for (size_t hook = 0; hook < _hooked.size(); ++hook) {
    if (!component.Overrides(static_cast<Hook>(hook))) continue;
    std::vector<Ref<Component>>& list = _hooked[hook];
    // Searches from the back and stops behind equal orders, so equals keep the order in which they
    // started: with 0, 0, 5 in the list, a new 0 goes in just before the 5.
    auto place = list.end();
    while (place != list.begin() && (!place[-1] || place[-1]->_order > component._order)) --place;
    list.emplace(place, component);
  }
  Call(component, "OnStart", &Component::OnStart);
}

void World::RunHooks(Hook hook) {
  // Starts come first, so a component started here still gets this very hook. They must not be run
  // from inside a hook, since `Start` inserts into the list walked below.
  RunStarts();
  const auto& [name, method] = kFrameHooks[static_cast<size_t>(hook)];
  std::vector<Ref<Component>>& list = _hooked[static_cast<size_t>(hook)];
  std::erase_if(list, [](const Ref<Component>& component) { return !component; });
  for (const Ref<Component>& component : list) {
    // Asked again for each one, as an earlier hook may have destroyed or disabled it.
    if (component && MayRun(*component)) Call(*component, name, method);
  }
}

void World::Broadcast(std::string_view name, const Callback<void(Component&)>& hook) {
  for (const Ref<Component>& handle : FindAll<Component>()) {
    Component* component = handle.Get();
    if (!component || !component->_awake) continue;
    try {
      hook(*component);
    } catch (...) {
      LogFailedHook(*component, name);
    }
  }
}

}  // namespace hx
