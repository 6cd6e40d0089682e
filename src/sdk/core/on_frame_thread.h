#pragma once

#include "engine/scene/mailbox.h"
#include "sdk/core/main_thread_dispatcher.h"

namespace BriskoSDK {

/// Wraps the answer to a service that may call back on a worker thread, so that it runs on the
/// frame thread and needs no locks. Unlike a post to the dispatcher, it is never dropped.
template <class Answer>
hx::Callback<void(const Answer&)> OnFrameThread(hx::Callback<void(const Answer&)> callback) {
  return [callback, mailbox = hx::Mailbox::OfCurrentEngine()](const Answer& answer) {
    if (MainThreadDispatcher::IsMainThread()) return callback(answer);
    mailbox.Post([callback, answer] { callback(answer); });
  };
}

}  // namespace BriskoSDK
