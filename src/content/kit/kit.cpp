/*
 * Makes the two objects that the rewards kit hangs on: the root with its core units, and the
 * canvas that holds the panels. The constructor builds both, after which the feature functions
 * register services and components on the root and add panels to the canvas through AddBarePanel.
 * UiEvents and SmartButtons are looked up by name, so the canvas and each caller share one event
 * channel and one button registry.
 */
#include "content/kit/kit.h"

#include "content/style/style.h"
#include "platform/settings.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/brisko_meta_setting.h"
#include "sdk/core/core_service.h"
#include "sdk/ui/animation_tween.h"
#include "sdk/ui/ui_button_manager.h"

using namespace hx;
using namespace BriskoSDK;
using namespace content::style;

namespace content {
namespace {

// Ahead of everything else, so that the units are registered and the manager listens by the time
// any other component is created.
constexpr int kRootOrder = -1000;
// Later than the root at -1000, but still ahead of components whose order is zero or more.
constexpr int kPanelManagerOrder = -900;
/// Above the game's own canvases.
constexpr int kPanelSortOrder = 100;

Analytics& BuildAnalytics() {
  return Assets::Shared<Analytics>("Analytics", [](Analytics& analytics) {
    for (const std::string path : {"analytics/vpn_found.json"}) {
      // A file that cannot be read is still listed, with an empty text, and does not stop the
      // start.
      analytics._eventSchemaJsonFiles.push_back({path, Assets::ReadFile(path).value_or("")});
    }
  });
}

CoreService& BuildCoreService(Analytics& analytics) {
  using Texts = std::vector<std::string>;
  return Assets::Shared<CoreService>("CoreService", [&](CoreService& core) {
    core.uiGameEvent = UiEvents();
    core.analytics = analytics;
    // Filled by position: the probes first, then the ping targets, each a JSON list of strings.
    core.probeTargets = {FromJson<Texts>(platform::Setting("/addresses/probes")),
                         FromJson<Texts>(platform::Setting("/addresses/pingTargets"))};
    core.studioSupportEmail = platform::TextSetting("/addresses/studioSupportMail");
    core.otherSupportEmail = platform::TextSetting("/addresses/otherSupportMail");
    core.defaultSettings.analyticsToken = platform::TextSetting("/secrets/analyticsToken");
  });
}

BriskoMeta& BuildRoot() {
  auto& root = Object::Create("BriskoSDK").Add<BriskoMeta>();
  root.SetOrder(kRootOrder);
  root.briskoMetaSetting = Assets::Shared<BriskoMetaSetting>("BriskoMetaSetting");
  root.remoteConfigService = Assets::Shared<RemoteConfig>("RemoteConfig");
  root.analytics = BuildAnalytics();
  // Needs the analytics from the line above, so that the core service reports to the same instance
  // as the root.
  root.coreUnit = BuildCoreService(*root.analytics);
  return root;
}

void BuildCover(Object& cover) {
  // The veil starts at alpha 0, so a cover that is switched on stays invisible until its alpha is
  // raised.
  UiRect::Of(cover).Stretch().Add<Image>(kVeil.WithAlpha(0));
  cover.SetActive(false);
}

UIManager& BuildPanelCanvas() {
  // The game scene is built again for every attempt, and the panels have to outlive that.
  Object& object = Object::Create("UIManager").KeepAcrossScenes();
  object.Add<Canvas>().SetReferenceSizeToFit(kCanvasSize).SetSortOrder(kPanelSortOrder);
  UiRect& canvas = UiRect::Of(object);

  auto& manager = object.Add<UIManager>();
  manager.SetOrder(kPanelManagerOrder);
  manager.eventItems = {UiEvents()};
  manager._uiButtonManager = SmartButtons();
  manager._animationTween = object.Add<AnimationTween>();

  const hx::Template cover("Cover", &BuildCover);
  manager._panelContainer = canvas.AddChild("Panels").Owner();
  // The first child of the container, so panels added later are drawn over it. Blockers, front
  // cover and spinner follow as later children of the canvas and therefore lie above all the
  // panels.
  manager._backCover = manager._panelContainer->AddChild(cover).SetName("BackCover");
  // The cover fills the screen behind the panels, so a tap beside a card lands here and becomes a
  // request to close.
  manager._backCover->Add<Button>().onClick.Add(&UiEvents(), &UIGameEvent::ClosePanelFromBackgroud);
  manager._blockerContainer = canvas.AddChild("Blockers").Owner();
  manager._frontCover = object.AddChild(cover).SetName("FrontCover");
  manager._coverLoading = Spinner(canvas, "Loading", Sized({160, 160})).Owner();
  return manager;
}

}  // namespace

UIGameEvent& UiEvents() { return Assets::Shared<UIGameEvent>("UIGameEvent"); }

UIButtonManager& SmartButtons() { return Assets::Shared<UIButtonManager>("UIButtonManager"); }

Kit::Kit() : root(BuildRoot()), uiManager(BuildPanelCanvas()) {}

UIPanel& Kit::AddBarePanel(std::string name, PanelKind kind) {
  // Only the bare panel is made here; AddPanel adds the controller and the record factory on top
  // of it.
  auto& panel = UiRect::Of(*uiManager._panelContainer).AddChild(std::move(name)).Add<UIPanel>();
  panel.containerType = kind.type;
  panel.HasBack = kind.hasBack;
  return panel;
}

}  // namespace content
