/*
 * Runs coroutines in steps, each held by a `Fiber`. A step resumes the innermost coroutine until a
 * `Wait` suspends it, which calls `Park` to note who waits, for what and since which frame.
 * `Resume` then polls the waits that belong to its point of the frame and steps the fibers that
 * are due. `Park` writes to `_stepping`, so a `Wait` may suspend only inside a step.
 */
#include "engine/scene/scheduler.h"

#include "base/guard.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace hx {

// During a step or a wait's condition this only sets the flag, as a running coroutine must not be
// destroyed; `RunStep` and `IsDue` call it again afterwards.
void detail::Fiber::Stop() {
  isStopped = true;
  // Moved out first: the destructors of the routine's locals may stop this fiber again.
  if (!isInStep) std::exchange(root, std::nullopt).reset();
}

RoutineHandle Scheduler::Add(Routine routine, Lifetime owner, Ref<Object> host) {
  const auto fiber = std::make_shared<detail::Fiber>();
  fiber->innermost = routine._frame;
  fiber->root.emplace(std::move(routine));
  fiber->owner = owner;
  fiber->host = host;
  _fibers.push_back(fiber);
  return RoutineHandle(fiber);
}

void Scheduler::RunFirstStep(const RoutineHandle& handle) { RunStep(*handle._fiber.lock()); }

void Scheduler::RunStep(detail::Fiber& fiber) {
  // Steps nest: a routine may call `StartTask`, whose first step runs inside this one.
  detail::Fiber* const outer = std::exchange(_stepping, &fiber);
  fiber.isInStep = true;
  fiber.wait = nullptr;
  fiber.innermost.resume();
  fiber.isInStep = false;
  _stepping = outer;

  const bool hasEnded = fiber.root->_frame.done();
  if (hasEnded) Guarded("a routine", [&] { fiber.root->await_resume(); });
  if (hasEnded || fiber.isStopped) fiber.Stop();
}

void Scheduler::Park(std::coroutine_handle<> waiter, Wait& wait) {
  _stepping->innermost = waiter;
  _stepping->wait = &wait;
  _stepping->waitFrame = Time::FrameCount();
}

bool Scheduler::IsDue(detail::Fiber& fiber, ResumePoint point) const {
  if (fiber.isStopped || !fiber.wait || fiber.wait->_point != point) return false;
  // A frame wait parked in frame 7 is passed over for the rest of frame 7 and first asked in frame
  // 8.
  if (point == ResumePoint::Frame && fiber.waitFrame == Time::FrameCount()) return false;
  if (!Engine::Current().IsAppRunning() && !(fiber.host && fiber.host->IsOverlay())) return false;

  // A condition is the routine's own code: it may throw, or stop the routine it belongs to.
  bool isOver = false;
  fiber.isInStep = true;
  const bool answered = Guarded("a routine's wait", [&] { isOver = fiber.wait->IsOver(); });
  fiber.isInStep = false;
  if (!answered || fiber.isStopped) fiber.Stop();
  return isOver && !fiber.isStopped;
}

void Scheduler::Resume(ResumePoint point) {
  // Routines started during this pass have had their step.
  for (size_t i = 0, count = _fibers.size(); i < count; ++i) {
    // The reference outlasts growth of `_fibers`, since the vector holds pointers.
    detail::Fiber& fiber = *_fibers[i];
    if (fiber.owner.HasEnded()) fiber.Stop();
    if (IsDue(fiber, point)) RunStep(fiber);
  }
  std::erase_if(_fibers, [](const auto& fiber) { return !fiber->root; });
}

void Scheduler::StopAll() {
  for (size_t i = 0; i < _fibers.size(); ++i) _fibers[i]->Stop();
  _fibers.clear();
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
  Engine::Use<Scheduler>().Park(waiter, *this);
}

bool RoutineHandle::IsRunning() const {
  const auto fiber = _fiber.lock();
  return fiber && !fiber->isStopped && !fiber->owner.HasEnded();
}

void RoutineHandle::Stop() {
  // Emptied first, as this handle may itself be a local of the routine being destroyed.
  const auto fiber = std::exchange(*this, {})._fiber.lock();
  if (fiber) fiber->Stop();
}

Until RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

// Runs the task up to its first wait before returning. The task has no host, so it stands still
// while the app is paused.
RoutineHandle StartTask(const Tracked* owner, Routine task) {
  if (owner && !owner->IsAlive()) return {};
  Scheduler& scheduler = Engine::Use<Scheduler>();
  RoutineHandle handle =
      scheduler.Add(std::move(task), owner ? owner->GetLifetime() : Lifetime{}, nullptr);
  scheduler.RunFirstStep(handle);
  return handle;
}

}  // namespace hx
