#include "sdk/util/persistent_pending_event.h"

#include "engine/storage/prefs.h"

using namespace hx;

namespace BriskoSDK {

void PersistentPendingEvent::Mark() {
  Prefs::SetInt(_key, 1);
  Prefs::Save();
}

bool PersistentPendingEvent::IsPending() const { return Prefs::GetInt(_key) == 1; }

bool PersistentPendingEvent::Consume() {
  if (!IsPending()) return false;
  Prefs::DeleteKey(_key);
  Prefs::Save();
  return true;
}

}  // namespace BriskoSDK
