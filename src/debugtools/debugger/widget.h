#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace BriskoSDK::Debugger {

/// The record that configures one widget or screen. Each widget accepts only its own kind.
struct InputData {
  virtual ~InputData() = default;
  /// The full name that refusal messages print.
  virtual const char* FullName() const { return "BriskoSDK.Debugger.InputData"; }
};
using InputPtr = std::shared_ptr<InputData>;

/// The full name of a record for a message, or nothing for no record.
inline std::string NameOf(const InputPtr& data) { return data ? data->FullName() : ""; }

/// Base of every widget and screen of the debugger.
class Widget : public hx::Component {
 public:
  bool IsInitialized() const { return _isInitialized; }
  virtual void Initialize(const InputPtr& data) = 0;
  virtual void Cleanup() { _isInitialized = false; }
  void OnDestroy() override { Cleanup(); }

 protected:
  void SetInitialized() { _isInitialized = true; }

 private:
  bool _isInitialized = false;
};

/// A widget whose text is evaluated again every frame while its screen is on top.
class IReloadable {
 public:
  virtual void Reload() = 0;

 protected:
  ~IReloadable() = default;
};

}  // namespace BriskoSDK::Debugger
