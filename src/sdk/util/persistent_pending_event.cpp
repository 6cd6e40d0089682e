/*
 * Stores the mark as 1 under the key and deletes the key when consumed, flushing both times so
 * that a restart sees the latest state.
 */
#include "sdk/util/persistent_pending_event.h"

#include "engine/storage/stored.h"

using namespace hx;

namespace BriskoSDK {

void PersistentPendingEvent::Mark() {
  Stored::SetInt(_key, 1);
  Stored::Flush();
}

bool PersistentPendingEvent::IsPending() const { return Stored::GetInt(_key) == 1; }

bool PersistentPendingEvent::Consume() {
  if (!IsPending()) return false;
  Stored::Delete(_key);
  Stored::Flush();
  return true;
}

}  // namespace BriskoSDK
