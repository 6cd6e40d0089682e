#include "backend/score/key_worker.h"

#include <condition_variable>

#include "base/guard.h"

namespace BriskoSDK {
namespace {

/// Leaves the processor to the first frames, which are the busiest of a launch.
constexpr std::chrono::milliseconds kPause{250};

}  // namespace

void KeyWorker::Start() {
  Join();
  isInitializedKey = false;
  rsa.reset();
  _thread = std::jthread([this](std::stop_token hurry) { MakeKey(hurry); });
}

void KeyWorker::Join() {
  if (!_thread.joinable()) return;
  _thread.request_stop();
  _thread.join();
}

void KeyWorker::MakeKey(std::stop_token hurry) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, hurry, kPause, [] { return false; });

  hx::Guarded("making the score key", [this] { rsa = generate(); });
  isInitializedKey.store(true, std::memory_order_release);
}

}  // namespace BriskoSDK
