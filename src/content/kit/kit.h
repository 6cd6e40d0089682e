#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_rect.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/ui/ui_game_event.h"
#include "sdk/ui/ui_manager.h"

namespace content {

/// The kit's one channel for panel requests.
BriskoSDK::UIGameEvent& UiEvents();
/// The kit's one registry of smart buttons.
BriskoSDK::UIButtonManager& SmartButtons();

/// How a panel is stacked.
struct PanelKind {
  BriskoSDK::UIPanel::PanelType type;
  bool hasBack;
};
/// Dims and blocks everything below, and ignores taps beside it.
inline constexpr PanelKind kModalPanel{BriskoSDK::UIPanel::PanelType::PopupModal, true};
/// Dims everything below, and closes on a tap beside it.
inline constexpr PanelKind kPopupPanel{BriskoSDK::UIPanel::PanelType::Popup, true};
/// Leaves what is below as it is: for bars, widgets and banners.
inline constexpr PanelKind kFloatingPanel{BriskoSDK::UIPanel::PanelType::Popup, false};
/// A whole screen with a background of its own.
inline constexpr PanelKind kFullPanel{BriskoSDK::UIPanel::PanelType::Full, false};

/// The rewards kit while the boot scene is being wired. Each feature has a function that adds its
/// units and panels; services start in the order in which they are added.
class Kit {
 public:
  /// Makes the root with its three core units, and the empty panel canvas.
  Kit();

  /// Adds a service. `buildObject`, if given, puts its components on the service's scene object.
  template <class Service>
  Service& AddService(const std::string& name, hx::Callback<void(hx::Object&)> buildObject = {}) {
    Service& service = hx::Assets::Shared<Service>(name);
    service.serviceName = name;
    if (buildObject) service.serviceTemplate = hx::Template(name, std::move(buildObject));
    root._services.push_back(service);
    return service;
  }

  /// Adds a meta component, whose name is also its remote key. `wire` sets up each new handler.
  template <class Config, class Handler>
  Config& AddMetaComponent(const std::string& name, std::vector<std::string> requiredServices = {},
                           hx::Callback<void(Handler&)> wire = {}) {
    Config& config = hx::Assets::Shared<Config>(name);
    config.componentName = name;
    config.requiredServices = std::move(requiredServices);
    config.handlerTemplate =
        hx::Template(name, [wire](hx::Object& object) { wire(object.Add<Handler>()); });
    root._metaComponents.push_back(config);
    return config;
  }

  /// Adds a closed, reused panel and returns its controller. The panel's rectangle fills the screen
  /// and catches no touches; build on `UiRect::Of(controller.Owner())`. `Record` is the data record
  /// that the controller expects, so that a script can open the panel with one.
  template <class Controller, class Record = BriskoSDK::UIPanelData>
  Controller& AddPanel(std::string name, PanelKind kind) {
    BriskoSDK::UIPanel& panel = AddBarePanel(std::move(name), kind);
    Controller& controller = panel.Owner().Add<Controller>();
    panel.controller = controller;
    panel.newRecord = [] { return std::make_shared<Record>(); };
    return controller;
  }
  /// The same without a controller.
  BriskoSDK::UIPanel& AddBarePanel(std::string name, PanelKind kind);

  BriskoSDK::BriskoMeta& root;
  BriskoSDK::UIManager& uiManager;
};

}  // namespace content
