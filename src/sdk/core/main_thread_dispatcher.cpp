#include "sdk/core/main_thread_dispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "base/guard.h"
#include "base/log.h"
#include "base/static_reset.h"
#include "engine/scene/object.h"

using namespace hx;

namespace BriskoSDK {
namespace {

// The engine runs on the thread that starts the program.
const std::thread::id kFrameThread = std::this_thread::get_id();

// One queue holds the pending actions and, once there is a dispatcher, those to execute; so no post
// can be stranded between two queues. The lock is re-entrant because actions may post.
std::recursive_mutex gLock;
std::deque<Action> gQueue;
/// Whether `gQueue` may hold actions, so that a frame with none takes no lock.
std::atomic<bool> gMayHoldActions = false;
Ref<MainThreadDispatcher> gInstance;

void Forget() {
  const std::lock_guard lock(gLock);
  gQueue.clear();
  gInstance = nullptr;
}

const StaticReset kReset{Forget};

/// The dispatcher, made now if need be and if this thread may.
Ref<MainThreadDispatcher> FindOrCreate() {
  const std::lock_guard lock(gLock);
  if (!gInstance && MainThreadDispatcher::IsMainThread()) {
    gInstance =
        Object::Create("MainThreadDispatcher").KeepAcrossScenes().Add<MainThreadDispatcher>();
  }
  return gInstance;
}

}  // namespace

bool MainThreadDispatcher::IsMainThread() { return std::this_thread::get_id() == kFrameThread; }

void MainThreadDispatcher::EnsureInitialized() {
  if (FindOrCreate()) return;
  Log::Error("[MainThreadDispatcher] EnsureInitialized() must be called from the main thread!");
}

Ref<MainThreadDispatcher> MainThreadDispatcher::Instance() {
  try {
    if (const Ref<MainThreadDispatcher> dispatcher = FindOrCreate()) return dispatcher;
    Log::Warning(
        "[MainThreadDispatcher] Instance() called from worker thread. Dispatcher must be "
        "initialized on main thread first. Use EnsureInitialized() from main thread. Action will "
        "be queued for later execution.");
  } catch (const std::exception& error) {
    Log::Error("[MainThreadDispatcher] Failed to create instance: {}", error.what());
  }
  return nullptr;
}

void MainThreadDispatcher::EnqueueStatic(Action action) {
  if (!action) return;
  const std::lock_guard lock(gLock);
  const size_t limit = gInstance ? MAX_EXECUTION_QUEUE_SIZE : MAX_PENDING_ACTIONS;
  if (gQueue.size() < limit) {
    gQueue.push_back(std::move(action));
    gMayHoldActions.store(true, std::memory_order_release);
    return;
  }
  Log::Warning("[MainThreadDispatcher] {} queue size limit ({}) reached. Dropping action.",
               gInstance ? "Execution" : "Pending actions", limit);
}

// An action that throws ends this frame's drain; the rest follow in the next.
void MainThreadDispatcher::OnFrame() {
  if (!gMayHoldActions.load(std::memory_order_acquire)) return;
  const std::lock_guard lock(gLock);
  const ScopeExit tell([] { gMayHoldActions.store(!gQueue.empty(), std::memory_order_release); });
  while (!gQueue.empty()) {
    const Action action = std::move(gQueue.front());
    gQueue.pop_front();
    action();
  }
}

void MainThreadDispatcher::OnDestroy() { Forget(); }

}  // namespace BriskoSDK
