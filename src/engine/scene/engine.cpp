/*
 * Owns a run's parts and leads them through each frame in a fixed order. Parts are found by slot,
 * while a second list keeps the order they were made in, which teardown reverses. Hosts call
 * `Step`, which runs component hooks, routines and system turns between each other; pauses and
 * focus losses are counted, and only a change from or to zero is announced.
 */
#include "engine/scene/engine.h"

#include <stdexcept>

#include "base/guard.h"
#include "base/static_reset.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/mailbox.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace hx {

Engine::Engine() {
  if (_current) throw std::logic_error("only one engine can run at a time");
  // Set before the first `Install`, which reaches this engine through `Current`.
  _current = this;
  detail::gClocks = {};
  Install<World>();
  Install<Scheduler>();
  Install<SceneLoader>();
  Install<Mailroom>();
}

Engine::~Engine() {
  // The order matters: the quit hooks still see a whole run, objects go before the assets they may
  // hold, and `_current` stays set until the last part has ended, since `Use` and `Find` depend on
  // it.
  _quitting = true;
  World& world = Use<World>();
  world.Broadcast("OnQuit", [](Component& component) { component.OnQuit(); });
  RunSystems(&System::OnQuit);

  world.DestroyAll(/*includeKept=*/true);
  Assets::UnloadAll();
  Use<Scheduler>().StopAll();
  world.FreeDestroyed();
  // Statics go first, since their destructors may still need a system.
  StaticReset::RunAll();

  while (!_parts.empty()) {
    Part part = std::move(_parts.back());
    _parts.pop_back();
    // Both lists were filled in the same order, so the last system is the one that belongs to this
    // part.
    if (part.isSystem) _systems.pop_back();
    // Cleared before `part` is destroyed at the end of the turn, so `Find` no longer returns a
    // part that is ending.
    _slots[part.slot] = nullptr;
  }
  _current = nullptr;
}

Engine& Engine::Current() {
  if (!_current) throw std::logic_error("no engine is running");
  return *_current;
}

void Engine::AddPart(size_t slot, std::shared_ptr<void> part, System* system) {
  if (FindPart(slot)) throw std::logic_error("this part of the engine already exists");
  if (slot >= _slots.size()) _slots.resize(slot + 1);
  _slots[slot] = part.get();
  _parts.push_back({slot, std::move(part), system != nullptr});
  if (system) _systems.push_back(system);
}

template <class... Args>
void Engine::RunSystems(void (System::*turn)(Args...), Args... args) {
  // By index: a system's turn may bring another system into being.
  for (size_t i = 0; i < _systems.size(); ++i) {
    Guarded("an engine system", [&] { (_systems[i]->*turn)(args...); });
  }
}

void Engine::Settle() { RunSystems(&System::Settle); }

void Engine::Step(double seconds) {
  World& world = Use<World>();
  Scheduler& scheduler = Use<Scheduler>();
  // Fixed once per frame: `Resume` leaves it alone, so the app runs again only from the next
  // frame, while `Pause` clears it at once.
  _appRunning = !IsPaused();
  detail::gClocks.Advance(seconds, _appRunning);

  if (_appRunning) Use<SceneLoader>().LoadNext();
  RunSystems(&System::BeginFrame);
  // After loading, so that components queued by a new scene start before their first frame hook.
  world.RunStarts();
  RunSystems(&System::HandleInput);
  if (_appRunning) RunSystems(&System::Deliver);
  StepPhysics();
  world.RunHooks(Hook::Frame);
  scheduler.Resume(ResumePoint::Frame);
  RunSystems(&System::Animate);
  world.RunHooks(Hook::LateFrame);
  RunSystems(&System::LayOut);
  RunSystems(&System::Draw);
  scheduler.Resume(ResumePoint::EndOfFrame);
  world.DestroyDue();
  world.FreeDestroyed();
  RunSystems(&System::EndFrame);
}

void Engine::StepPhysics() {
  constexpr double kRoundingSlack = 1e-7;
  _unsteppedSeconds += Time::Delta();
  // The slack lets a sum that rounding left just short of a step still count as one. A hook that
  // pauses the app ends the loop after the current step, and the time left over is kept.
  while (_appRunning && _unsteppedSeconds + kRoundingSlack >= Time::kPhysicsStep) {
    _unsteppedSeconds -= Time::kPhysicsStep;
    Use<World>().RunHooks(Hook::PhysicsStep);
    RunSystems(&System::StepPhysics, Time::kPhysicsStep);
    Use<Scheduler>().Resume(ResumePoint::PhysicsStep);
  }
  // The share of a step still waiting: if a step were 0.02 s, a frame of 0.05 s from zero would
  // take two and leave 0.01, a blend of 0.5.
  detail::gClocks.physicsBlend = static_cast<float>(_unsteppedSeconds / Time::kPhysicsStep);
}

void Engine::Pause() {
  _appRunning = false;
  if (++_pauses == 1) AnnouncePause(true);
}

void Engine::Resume() {
  // A surplus call is ignored, so the count never falls below zero; after two pauses only the
  // second `Resume` is announced.
  if (_pauses > 0 && --_pauses == 0) AnnouncePause(false);
}

void Engine::LoseFocus() {
  if (++_focusLosses == 1) AnnounceFocus(false);
}

void Engine::RegainFocus() {
  // Counted as pauses are, but focus does not stop the app.
  if (_focusLosses > 0 && --_focusLosses == 0) AnnounceFocus(true);
}

void Engine::AnnouncePause(bool paused) {
  Use<World>().Broadcast("OnPause", [paused](Component& component) { component.OnPause(paused); });
  RunSystems(&System::OnPause, paused);
}

void Engine::AnnounceFocus(bool focused) {
  Use<World>().Broadcast("OnFocus", [=](Component& component) { component.OnFocus(focused); });
  RunSystems(&System::OnFocus, focused);
}

}  // namespace hx
