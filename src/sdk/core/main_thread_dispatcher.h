#pragma once

#include "base/callback.h"
#include "engine/scene/component.h"

namespace BriskoSDK {

/// Runs work that any thread posts on the frame thread, in order, by the next frame. Work posted
/// before the dispatcher exists waits for it. A post to a full queue is dropped with a warning.
class MainThreadDispatcher final : public hx::Component {
 public:
  static constexpr size_t MAX_PENDING_ACTIONS = 1000;
  static constexpr size_t MAX_EXECUTION_QUEUE_SIZE = 1000;

  /// Creates the dispatcher when there is none. Frame thread only.
  static void EnsureInitialized();
  /// Creates it when called on the frame thread; other threads get nothing until it exists.
  static hx::Ref<MainThreadDispatcher> Instance();
  static bool IsMainThread();

  static void EnqueueStatic(hx::Action action);
  void Enqueue(hx::Action action) { EnqueueStatic(std::move(action)); }

  void OnFrame() override;
  void OnDestroy() override;
};

}  // namespace BriskoSDK
