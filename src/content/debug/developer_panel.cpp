/*
 * Builds a scrolling panel of build facts, identifiers, performance figures and the remote
 * configuration report, and the version line whose taps lead to it. The reporting components sit
 * on the list's own object and push their text into labels through bound events. The panel and the
 * gesture meet only in the shared event from OpenChannel: the tap detector is given it, and the
 * panel listens to it. The permission travels the same way, from the mode checker through a shared
 * variable to the detector.
 */
#include "content/debug/developer_panel.h"

#include "base/text.h"
#include "content/kit/kit.h"
#include "content/kit/widgets.h"
#include "content/studio/build_commit.h"
#include "debugtools/devpanel/debug_panel.h"
#include "debugtools/devpanel/development_mode_checker.h"
#include "debugtools/devpanel/monitors.h"
#include "debugtools/devpanel/tap_detector.h"
#include "platform/settings.h"
#include "sdk/config/remote_config.h"
#include "studio/channels/variable.h"

using namespace hx;
using namespace content::style;
using namespace TarsenSDK;
using namespace TarsenSDK::Cheats;

namespace content {
namespace {

constexpr const char* kPanelName = "PanelDeveloper";
constexpr float kWidth = kPopupInnerWidth;

// Both assets are looked up by name, so the panel and the gesture get the same objects although
// neither function knows of the other.
GameEvent& OpenChannel() { return Assets::Shared<GameEvent>("OpenDeveloperPanel"); }
BoolVariable& AllowVariable() { return Assets::Shared<BoolVariable>("IsDeveloperPanelAllowed"); }

BuildInfo& TheBuildInfo() {
  return Assets::Shared<BuildInfo>("BuildInfo", [](BuildInfo& info) {
    // Tests the first character: an empty commit leaves the asset as it was. The pointer itself
    // must not be null.
    if (*BuildCommit()) info.UpdateBuildInfo(BuildCommit());
  });
}

/// A heading over a block of small text that grows with what it is given.
Label& Section(UiRect& list, std::string name, std::string_view title, float height) {
  Heading(list, name + "Title", Sized({kWidth, 56}), title, kSmallText, kViolet.face)
      .SetAlign(Align::Left);
  UiRect& well = Plate(list, name, Sized({kWidth, height}));
  Label& text = Paragraph(well, "Text", Inset({24, 24, 16, 16}), "", 26, kInk);
  text.SetAlign(Align::TopLeft);
  // The label is still empty; the caller keeps the reference and sets or binds its text.
  return text;
}

void CopyButton(UiRect& list, std::string name, std::string_view text, Action onClick) {
  PushButton(list, std::move(name), Sized({kWidth, 100}), {text, "glyphs/copy", kPale},
             std::move(onClick));
}

void AddFacts(UiRect& list) {
  Label& text = Section(list, "DeviceInfo", "Build and device", 520);
  auto& panel = list.Owner().Add<DebugPanel>();
  panel.buildInfo = TheBuildInfo();
  // The label lies under the same list that carries the component, so the captured reference stays
  // good for as long as the component reports.
  panel.onDebugInfoContentChanged.Bind([&text](std::string info) { text.SetText(info); });
  CopyButton(list, "CopyDeviceInfo", "Copy facts", {&panel, &DebugPanel::CopyDebugInfoToClipboard});
}

void AddIdentifiers(UiRect& list) {
  Label& text = Section(list, "Identifiers", "Identifiers", 150);
  auto& ids = list.Owner().Add<DebugUserIds>();
  // The three handlers share this array, which keeps the last text of each line, so one update can
  // redraw all three. If the IDFA comes first, the first and third lines stay blank until their
  // own events arrive; an empty id shows as a dash after its label.
  auto lines = std::make_shared<std::array<std::string, 3>>();
  const auto show = [&text, lines](size_t line, std::string_view label) {
    // The label is a view, not a copy, so it must point to text that outlives the handler, as the
    // literals below do.
    return [&text, lines, line, label](std::string id) {
      (*lines)[line] = std::string(label) + (id.empty() ? "\u2014" : id);
      text.SetText((*lines)[0] + "\n" + (*lines)[1] + "\n" + (*lines)[2]);
    };
  };
  ids.onIdfvUpdated.Bind(show(0, "IDFV: "));
  ids.onIdfaUpdated.Bind(show(1, "IDFA: "));
  ids.onUserIdUpdated.Bind(show(2, "User ID: "));
  UiRect& row = Row(list, "CopyIds", Sized({kWidth, 100}), 16);
  // Three buttons and two gaps of 16 fill the row: a width of 800 would give 256 each, and 3 * 256
  // + 32 is 800 again.
  const Vec2 size{(kWidth - 32) / 3, 100};
  PushButton(row, "CopyUserId", Sized(size), {"User ID", "", kPale},
             {&ids, &DebugUserIds::CopyUserId});
  PushButton(row, "CopyIdfv", Sized(size), {"IDFV", "", kPale}, {&ids, &DebugUserIds::CopyIdfv});
  PushButton(row, "CopyIdfa", Sized(size), {"IDFA", "", kPale}, {&ids, &DebugUserIds::CopyIdfa});
}

void AddPerformance(UiRect& list) {
  Label& text = Section(list, "Performance", "Performance", 130);
  text.SetText("Measuring\u2026");
  auto& monitor = list.Owner().Add<PerformanceMonitor>();
  monitor.onPerformanceUpdated.Bind([&text](std::string report) { text.SetText(report); });
}

void AddRemoteReport(UiRect& list) {
  Label& text = Section(list, "RemoteReport", "Remote configuration", 700);
  text.SetFontSize(24);
  auto& report = list.Owner().Add<RemoteConfigReportProvider>();
  report.bkRemoteConfig = Assets::Find<BriskoSDK::RemoteConfig>();
  // Blanks after the commas let long JSON lines wrap; the copy keeps the exact text.
  report.onPrint.Bind([&text](std::string message) {
    // {"a":1,"b":2} shows as {"a": 1, "b": 2}. Each colon is widened, also inside a value, so
    // "12:30" reads "12: 30", while a comma not followed by a quote stays as it is.
    text.SetText(ReplaceAll(ReplaceAll(message, ",\"", ", \""), ":", ": "));
  });
  CopyButton(list, "CopyRemoteReport", "Copy report",
             {&report, &RemoteConfigReportProvider::CopyToClipboard});
}

}  // namespace

void AddDeveloperPanel(Kit& kit) {
  BriskoSDK::UIPanel& panel = kit.AddBarePanel(kPanelName, kPopupPanel);
  PopupParts popup = KitPopup(UiRect::Of(panel.Owner()), "Developer", kSky);
  CloseButton(popup.card, [] { UiEvents().ClosePanel(kPanelName); });
  UiRect& list = ScrollList(popup.card, "Facts", Sized({kWidth, 1300}), 16);

  // Only in a development build, which a released one never is.
  Paragraph(list, "DevelopmentBuild", Sized({kWidth, 60}), "Development build", kSmallText,
            kCoral.face);
  auto& devToggle = list.Owner().Add<DevModeToggle>();
  // The line is found by name, so it has to be added before this and keep the same name. The
  // toggle sits on the list, not on the line, and so stays active while the line is hidden.
  devToggle.targetObject = list.Owner().FindChild("DevelopmentBuild");

  AddFacts(list);
  AddIdentifiers(list);
  AddPerformance(list);
  AddRemoteReport(list);
  // The listener captures nothing and opens the panel by name, like any other request on the kit's
  // channel.
  OpenChannel().AddListener(Action([] { UiEvents().OpenPanel(kPanelName); }));
}

void AddDeveloperGesture(UiRect& settingsCard) {
  const platform::AppInfo app = platform::App();
  Label& version =
      Paragraph(settingsCard, "VersionInfo", Sized({kPopupInnerWidth, 56}),
                "Version " + app.version + " (" + std::to_string(app.versionCode) + ")", kSmallText,
                kSoftInk);
  Tappable(UiRect::Of(version.Owner()));
  auto& detector = version.Owner().Add<DebugPanelTapDetector>();
  detector.openDebugPanel = OpenChannel();
  // The same variable that the checker below sets once it has its answer.
  detector.isDebugPanelAllowed = AllowVariable();

  // Outside the settings box, which is mostly hidden, so that it hears the kit's start.
  auto& checker = Object::Create("DevelopmentModeChecker").Add<DevelopmentModeChecker>();
  checker.onDevelopmentModeDetected.Bind([](bool allowed) { AllowVariable().SetValue(allowed); });
}

}  // namespace content
