#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "base/callback.h"
#include "engine/scene/system.h"

namespace hx {

/// Lets any thread hand work to the frame thread. Get one on the frame thread and copy it to the
/// worker. Posts run in order, early in the next frame in which the app runs; those made after the
/// engine has gone are dropped.
class Mailbox {
 public:
  static Mailbox OfCurrentEngine();

  void Post(Action work) const;

 private:
  friend class Mailroom;
  struct Queue {
    std::mutex lock;
    std::vector<Action> posts;
    /// Set with each post, so that a frame with none takes no lock.
    std::atomic<bool> hasPosts = false;
  };

  std::weak_ptr<Queue> _queue;
};

/// The receiving end of every `Mailbox`.
class Mailroom final : public System {
 public:
  void Deliver() override;

 private:
  friend class Mailbox;
  std::shared_ptr<Mailbox::Queue> _queue = std::make_shared<Mailbox::Queue>();
};

}  // namespace hx
