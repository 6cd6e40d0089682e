#pragma once

#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "studio/channels/subscriber_list.h"

namespace TarsenSDK::Utils {

/// Counts named holders, and tells its listeners when the first comes and when the last goes.
class RefCounter {
 public:
  bool IsEmpty() const { return references.empty(); }
  bool NotEmpty() const { return !IsEmpty(); }

  /// An owner may hold more than once.
  void Acquire(const std::string& owner);
  /// Logs an error when `owner` holds nothing.
  void Release(const std::string& owner);
  void Apply(const std::string& owner, bool holds) { holds ? Acquire(owner) : Release(owner); }
  /// Tells no listener.
  void ResetReferences();

  /// The same one may be added twice.
  void AddListener(hx::Action action) { _actions.Add(std::move(action)); }
  void RemoveListener(const hx::Action& action) { _actions.Remove(action); }

 private:
  void LogChange(std::string_view change, const std::string& owner) const;

  std::vector<std::string> references;
  SubscriberList<> _actions;
};

/// A counter that several objects share as an asset.
class RefCounterProvider : public hx::Asset, public RefCounter {};

}  // namespace TarsenSDK::Utils
