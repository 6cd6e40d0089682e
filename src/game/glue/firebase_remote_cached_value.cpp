/*
 * Reads pass straight through to the kit with the stored key and default, and no result is kept.
 */
#include "game/glue/firebase_remote_cached_value.h"

#include "sdk/core/brisko_meta.h"

template <class T>
T FirebaseRemoteCachedValue<T>::Value() const {
  return BriskoSDK::BriskoMeta::GetRemoteValue<T>(key, defValue);
}

// The body of `Value` is not in the header, so another `T` needs its own line here to link.
template class FirebaseRemoteCachedValue<int>;
template class FirebaseRemoteCachedValue<float>;
template class FirebaseRemoteCachedValue<bool>;
