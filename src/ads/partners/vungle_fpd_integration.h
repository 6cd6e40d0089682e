#pragma once

#include <string_view>

namespace BriskoSDK {

/// Tells the spend-data partner what the user has spent in the last seven days.
class VungleFpdIntegration {
 public:
  /// `lft` is the backend's figure in US dollars. A text that is no number is passed over.
  void SetData(std::string_view lft);
  bool IsReady() const { return _isReady; }

 private:
  bool _isReady = false;
};

}  // namespace BriskoSDK
