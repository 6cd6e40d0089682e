#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace hx {
class FieldList;
}

namespace BriskoSDK {

/// What a panel is opened with. Each panel derives its own record, which sets `panelName`.
struct UIPanelData {
  UIPanelData() = default;
  explicit UIPanelData(std::string name) : panelName(std::move(name)) {}
  virtual ~UIPanelData() = default;

  /// The fields that a record can be read with from JSON; a derived record lists its base's first.
  /// `panelName` is not one of them: it says where the record goes.
  virtual void Fields(hx::FieldList& field);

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
