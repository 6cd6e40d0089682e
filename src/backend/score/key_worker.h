#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "base/crypto.h"
#include "engine/scene/system.h"

namespace BriskoSDK {

/// Makes the launch's signing key on a thread of its own, as that takes too long for a frame.
/// There is one per run: `hx::Engine::Use<KeyWorker>()`.
class KeyWorker final : public hx::System {
 public:
  /// Runs on the worker thread.
  std::function<hx::Crypto::RsaKey()> generate = [] { return hx::Crypto::RsaKey::Generate(); };

  /// Forgets the last key and begins a new one.
  void Start();
  /// Whether the work has ended, with a key or without.
  bool IsDone() const { return isInitializedKey.load(std::memory_order_acquire); }
  /// Nothing until the work is done, and when it has failed.
  std::optional<hx::Crypto::RsaKey> Key() const { return IsDone() ? rsa : std::nullopt; }
  /// Hurries the worker and waits for it.
  void Join();

  void Settle() override { Join(); }

 private:
  void MakeKey(std::stop_token hurry);

  std::optional<hx::Crypto::RsaKey> rsa;
  std::atomic<bool> isInitializedKey = false;
  std::jthread _thread;
};

}  // namespace BriskoSDK
