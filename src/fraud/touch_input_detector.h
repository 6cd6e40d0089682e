#pragma once

#include <vector>

#include "base/math.h"

namespace BriskoSDK {

/// Remembers where the screen was last pressed.
class ATouchInputDetector {
 public:
  static constexpr size_t MAX_INPUT_HISTORY = 3;

  virtual ~ATouchInputDetector() = default;

  /// In screen pixels, oldest first.
  virtual const std::vector<hx::Vec2>& Inputs() const = 0;
  /// The last answer of `CheckInput`.
  virtual bool HasInput() const = 0;
  /// Records the place of the touch that is down.
  virtual void RegisterInput() = 0;
  /// Whether a touch is down now.
  virtual bool CheckInput() = 0;
};

/// Reads the raw pointer, also over the UI.
class LegacyInputDetector final : public ATouchInputDetector {
 public:
  const std::vector<hx::Vec2>& Inputs() const override { return _inputs; }
  bool HasInput() const override { return _hasInput; }
  void RegisterInput() override;
  bool CheckInput() override;

 private:
  std::vector<hx::Vec2> _inputs;
  bool _hasInput = false;
};

}  // namespace BriskoSDK
