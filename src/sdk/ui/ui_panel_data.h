#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace BriskoSDK {

/// What a panel is opened with. Each panel derives its own record, which sets `panelName`.
struct UIPanelData {
  UIPanelData() = default;
  explicit UIPanelData(std::string name) : panelName(std::move(name)) {}
  virtual ~UIPanelData() = default;

  std::string panelName;
  std::string strValue;
  int32_t intValue = 0;
  float floatValue = 0;
  /// A close request carries its modal check here.
  bool boolValue = false;
};

/// Shared, so that a panel can keep its record. May be null.
using PanelData = std::shared_ptr<UIPanelData>;

}  // namespace BriskoSDK
