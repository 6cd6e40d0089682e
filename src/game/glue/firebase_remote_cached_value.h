#pragma once

#include <string>

/// A remote-configuration value with a default in the code. `T` is `int`, `float` or `bool`.
template <class T>
class FirebaseRemoteCachedValue {
 public:
  FirebaseRemoteCachedValue(std::string remoteKey, T defaultValue)
      : key(std::move(remoteKey)), defValue(defaultValue) {}

  /// Asks again at every read, so a value that is fetched late is still seen.
  T Value() const;

 private:
  std::string key;
  T defValue;
};
