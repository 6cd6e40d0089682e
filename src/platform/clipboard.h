#pragma once

#include <string>

namespace platform {

/// The system's clipboard.
class Clipboard {
 public:
  virtual ~Clipboard() = default;

  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace platform
