#pragma once

#include <memory>
#include <typeinfo>

#include "base/callback.h"
#include "engine/scene/component.h"
#include "sdk/ui/ui_panel_data.h"

namespace BriskoSDK {

/// Base of every panel's logic.
class UIPanelController : public hx::Component {
 public:
  /// On every opening. `data` is null when the panel was opened by name alone.
  virtual void Init(const PanelData& /*data*/) {}
  /// New data, whether the panel is open or not.
  virtual void SetData(const PanelData& /*data*/) {}
  /// The panel above this one has closed.
  virtual void OnFront() {}
  /// A panel is being opened, possibly this one again.
  virtual void OnBehind() {}

 protected:
  /// `data` as the record that this panel needs; logs an error and gives null when it is not one.
  template <class T>
  std::shared_ptr<T> Expect(const PanelData& data) const {
    std::shared_ptr<T> record = std::dynamic_pointer_cast<T>(data);
    if (!record) LogWrongData(typeid(T));
    return record;
  }

 private:
  void LogWrongData(const std::type_info& expected) const;
};

/// Marks an object as a panel, which is addressed by the object's name, and says how it is stacked.
class UIPanel final : public hx::Component {
 public:
  /// A modal popup ignores taps on the dimmed background.
  enum class PanelType { Full, Popup, PopupModal };

  PanelType containerType = PanelType::Full;
  /// Whether the object itself is shown and hidden. Otherwise each opening makes a copy.
  bool IsReused = true;
  /// Whether everything below is dimmed while this is the top panel.
  bool HasBack = false;
  hx::Ref<UIPanelController> controller;
  /// Makes an empty record of the kind that `controller` expects; unset for a plain `UIPanelData`.
  hx::Callback<PanelData()> newRecord;

  /// An empty record for this panel, named after it, for opening it from outside the code that
  /// usually does.
  PanelData NewRecord() const;

  // Each is passed on to the controller, if there is one.
  void Init(const PanelData& data);
  void SetData(const PanelData& data);
  void OnFront();
  void OnBehind();
};

}  // namespace BriskoSDK
