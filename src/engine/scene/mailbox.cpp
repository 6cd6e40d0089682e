#include "engine/scene/mailbox.h"

#include "base/guard.h"
#include "engine/scene/engine.h"

namespace hx {

Mailbox Mailbox::OfCurrentEngine() {
  Mailbox mailbox;
  mailbox._queue = Engine::Use<Mailroom>()._queue;
  return mailbox;
}

void Mailbox::Post(Action work) const {
  if (const auto queue = _queue.lock()) {
    const std::lock_guard lock(queue->lock);
    queue->posts.push_back(std::move(work));
    queue->hasPosts.store(true, std::memory_order_release);
  }
}

void Mailroom::Deliver() {
  // Cleared before the posts are taken: one made after this is either taken or seen next frame.
  if (!_queue->hasPosts.exchange(false, std::memory_order_acquire)) return;
  std::vector<Action> posts;
  {
    const std::lock_guard lock(_queue->lock);
    posts.swap(_queue->posts);
  }
  for (const Action& post : posts) Guarded("posted work", post);
}

}  // namespace hx
