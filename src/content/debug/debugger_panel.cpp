/*
 * Builds the debugger as a floating kit panel: a header with a back button and a title, a body for
 * the shown and hidden screens, and a log window laid over both. The screens are handed to the
 * controller as templates, each made from a function that fills a given root object. AddDebugger
 * first puts the tools asset and the presets on the kit's root, then makes the manager and the
 * panel. The button that opens it is built separately and shares only the UiEvents channel with
 * the manager.
 */
#include "content/debug/debugger_panel.h"

#include "base/text.h"
#include "content/debug/debug_widgets.h"
#include "content/kit/kit.h"
#include "content/kit/widgets.h"
#include "debugtools/debugger/debug_tools_asset.h"
#include "debugtools/debugger/debugger_manager.h"
#include "debugtools/debugger/log_console.h"
#include "debugtools/debugger/panel_controller.h"
#include "debugtools/screens/remote_config_screen.h"
#include "engine/ui/scroll_view.h"

using namespace hx;
using namespace content::style;
using namespace BriskoSDK::Debugger;

namespace content {
namespace {

// Used twice in AddPanel, as the header's height and as the body's top inset, so that the screens
// start where the header ends.
constexpr float kHeaderHeight = 150;

/// An empty screen: a scroll view whose content stacks the widgets.
UiRect& Shell(Object& root) {
  UiRect& rect = Put(UiRect::Of(root), Inset());
  ScrollList(rect, "Scroll", Inset({28, 28, 24, 24}), 12);
  return rect;
}

void BuildHomeScreen(Object& root) {
  Shell(root);
  root.Add<DebugHomeScreen>().SetupScreenInfoAs("Debugger");
}

void BuildRemoteConfigScreen(Object& root) {
  Shell(root);
  auto& screen = root.Add<DebugRemoteConfigScreen>();
  screen.SetupScreenInfoAs("Remote Config");
  screen._overrideFieldWidgetTemplate = OverrideFieldTemplate();
}

DebuggerScreenData& ScreenData() {
  return Assets::Shared<DebuggerScreenData>("DebuggerScreenData", [](DebuggerScreenData& data) {
    // Only the remote configuration screen has a template of its own here; the default one is a
    // bare shell with an empty scroll list.
    data.staticScreenTemplates = {Template("DebugRemoteConfigScreen", &BuildRemoteConfigScreen)};
    data._defaultScreenTemplate = Template("DebugScreenShell", [](Object& root) { Shell(root); });
  });
}

// The console lists the latest lines of the log over the debugger.
void AddLogWindow(UiRect& surface) {
  UiRect& window = Box(surface, "LogWindow", Inset());
  window.Add<Image>(kInk).SetRaycastTarget(true);
  Heading(window, "Title", Strip(Align::Top, 40, 80), "Log", kHeadingText, kPaper).SetTitle();
  UiRect& list = ScrollList(window, "Lines", Inset({28, 28, 150, 40}), 4);
  Label& lines = Paragraph(list, "Text", Sized({1000, 1600}), "", 24, kPale.face);
  // Rich text is off so that angle brackets in a log line show as written instead of being read as
  // markup.
  lines.SetAlign(Align::TopLeft).SetRichText(false);
  RoundButton(window, "CloseLog", At(Align::TopRight, {-36, -30}, {96, 96 + kLip}), "glyphs/close",
              kCoral, [&window] { window.Owner().SetActive(false); });
  window.Owner().SetActive(false);
  LogConsoleBridge::StartListening();
  // The text is a snapshot taken at each call: three kept lines become one string with two line
  // breaks. The handler holds plain references, so it may run only while the panel exists.
  LogConsoleBridge::SetWindow([&window, &lines] {
    const std::deque<std::string> kept = LogConsoleBridge::Lines();
    lines.SetText(Join({kept.begin(), kept.end()}, "\n"));
    window.Owner().SetActive(true);
    // A later sibling is drawn on top, which puts the window over the header and the body.
    window.Owner().SetAsLastSibling();
  });
}

void AddPanel(Kit& kit) {
  auto& controller = kit.AddPanel<UIPanelDebuggerController>(UIPanelDebuggerController::kPanelName,
                                                             kFloatingPanel);
  Object& panel = controller.Owner();
  panel.Add<UIPanelDebugger>();
  UiRect& surface = Box(UiRect::Of(panel), "Surface", Inset());
  // The panel's own rectangle catches no touches, so this image has to, or taps would fall through
  // to the game.
  surface.Add<Image>(kPaper).SetRaycastTarget(true);
  UiRect& header = Box(surface, "Header", Strip(Align::Top, 0, kHeaderHeight));
  header.Add<Image>(kViolet.face);
  controller._backButton = RoundButton(header, "Back", At(Align::Left, {36, 0}, {96, 96 + kLip}),
                                       "glyphs/chevron_left", kViolet);
  controller._screenNameText =
      Heading(header, "ScreenName", Inset({160, 160, 20, 20}), "Debugger", kHeadingText, kPaper);
  UiRect& body = Box(surface, "Body", Inset({0, 0, kHeaderHeight, 0}));
  controller._root = Box(body, "Screens", Inset()).Owner();
  controller._hiddenRoot = Box(body, "HiddenScreens", Inset()).Owner();
  controller._canvas = surface.Owner();
  controller._debuggerData = ScreenData();
  controller._widgetCollectionData = DebugWidgetTemplates();
  controller._homeTemplate = Template("DebugHomeScreen", &BuildHomeScreen);
  AddLogWindow(surface);
}

// Turns each member of the file's top-level object into a preset: {"Easy": {"speed": 1}} gives one
// named "Easy" that holds the inner object as JSON text. A file that is missing, does not parse or
// holds something other than an object gives an empty list.
std::vector<BriskoSDK::RemoteConfigBase::Preset> PresetFiles() {
  std::vector<BriskoSDK::RemoteConfigBase::Preset> presets;
  const std::optional<std::string> file = Assets::ReadFile("debug/remote_config_presets.json");
  const std::optional<Json> json = file ? Json::TryParse(*file) : std::nullopt;
  if (!json || !json->IsObject()) return presets;
  for (const auto& [name, preset] : json->AsObject()) presets.push_back({name, preset.Dump()});
  return presets;
}

}  // namespace

void AddDebugger(Kit& kit) {
  kit.root.debugTools = Assets::Shared<DebugToolsAsset>("DebugTools");
  if (kit.root.remoteConfigService) kit.root.remoteConfigService->_presetFiles = PresetFiles();
  Object::Create("DebuggerManager").Add<DebuggerManager>()._uiGameEvent = UiEvents();
  AddPanel(kit);
}

void AddDebuggerButton(UiRect& screens) {
  // Below the power-ups button, clear of the booster card.
  Button& button =
      RoundButton(screens, "DebuggerButton", At(Align::TopLeft, {56, -400}, {96, 96 + kLip}),
                  "glyphs/bug", kCoral);
  auto& access = button.Owner().Add<DebugPanelAccessButton>();
  access._uiGameEvent = UiEvents();
  access._button = button;
}

}  // namespace content
