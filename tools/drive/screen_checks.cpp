#include "drive/screen_checks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "base/text.h"
#include "drive/driver.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/keep_clear.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/visibility.h"

namespace drive {

using namespace hx;

namespace {

using Visibility::kInUse;
using Visibility::kLegible;

/// What moves as a panel opens: where each text and control stands and how much of it shows.
std::vector<float> Layout() {
  std::vector<float> layout;
  const auto add = [&layout](const Rect& rect, float shown) {
    layout.insert(layout.end(), {rect.x, rect.y, rect.width, rect.height, 100 * shown});
  };
  for (const VisibleLabel& label : VisibleLabels()) add(label.screenRect, label.shown);
  for (const VisibleControl& control : VisibleControls()) add(control.screenRect, control.shown);
  return layout;
}

/// Whether two layouts differ by no more than a gentle idle motion would in a tenth of a second.
bool IsStill(const std::vector<float>& before, const std::vector<float>& after) {
  if (before.size() != after.size()) return false;
  const Vec2 size = Screen::Current().Size();
  const float tolerance = std::min(size.x, size.y) / 100;
  for (size_t i = 0; i < before.size(); ++i) {
    if (std::abs(before[i] - after[i]) > tolerance) return false;
  }
  return true;
}

bool CoversScreen(const Rect& bounds) {
  return bounds.x <= 0 && bounds.y <= 0 && bounds.Max().x >= Screen::Current().Size().x &&
         bounds.Max().y >= Screen::Current().Size().y;
}

bool CoversScreen(const Object& object) {
  const Ref<UiRect> rect = object.Get<UiRect>();
  return rect && CoversScreen(rect->ScreenRect());
}

}  // namespace

void Settle(Driver& driver) {
  constexpr double kInterval = 0.1;
  constexpr double kPatience = 3;
  std::vector<float> before = Layout();
  for (double waited = 0; waited < kPatience; waited += kInterval) {
    driver.Wait(kInterval);
    std::vector<float> after = Layout();
    if (IsStill(before, after)) return;
    before = std::move(after);
  }
}

namespace {

// Each finds its fault on the screen as it stands, and says what it is.
using Fault = std::optional<std::string>;

Fault UnfitText() {
  for (const VisibleLabel& label : VisibleLabels()) {
    if (!label.overflows && !label.lacksGlyph) continue;
    return fmt::format("\"{}\" on {} {}", label.text, label.object->Path(),
                       label.overflows ? "leaves its box" : "lacks a glyph");
  }
  return std::nullopt;
}

Fault TwoTitles() {
  std::vector<VisibleLabel> titles;
  for (const VisibleLabel& label : VisibleLabels()) {
    if (label.isTitle && label.shown >= kLegible) titles.push_back(label);
  }
  if (titles.size() < 2) return std::nullopt;
  return fmt::format("\"{}\" on {} can be read beside \"{}\" on {}", titles[0].text,
                     titles[0].object->Path(), titles[1].text, titles[1].object->Path());
}

Fault CoveredControl() {
  const Rect screen = Rect::FromCorners(Vec2(0), Screen::Current().Size());
  for (const VisibleControl& control : VisibleControls()) {
    const Vec2 middle = control.screenRect.Center();
    if (control.shown < kInUse || !screen.Contains(middle)) continue;
    if (PressReaches(middle, *control.object)) continue;
    // A veil or a blocker over the whole screen takes the control out of use; it covers nothing.
    const Ref<Object> hit = EventSystem::HitTest(middle);
    if (hit && CoversScreen(*hit)) continue;
    return fmt::format("{} is covered at its middle by {}", control.object->Path(),
                       hit ? hit->Path() : "nothing that takes a press");
  }
  return std::nullopt;
}

/// A notice that passes over the screen, a toast or a message, hides neither a title nor a control
/// in use: what shows of them is reckoned without the notice, which would otherwise hide itself.
Fault NoticeOverWhatIsOpen() {
  for (const KeepClear* mark : KeepClear::Enabled()) {
    const Object& notice = mark->Owner();
    const Rect bounds = VisibleBounds(notice);
    if (bounds.width <= 0 || bounds.height <= 0) continue;
    for (const VisibleLabel& label : VisibleLabels(&notice)) {
      if (!label.isTitle || label.shown < kLegible) continue;
      // The title's whole box, which its ribbon holds.
      if (!label.object->Get<UiRect>()->ScreenRect().Overlaps(bounds)) continue;
      return fmt::format("{} lies over the title \"{}\" on {}", notice.Path(), label.text,
                         label.object->Path());
    }
    for (const VisibleControl& control : VisibleControls(&notice)) {
      if (control.shown < kInUse || control.object->IsWithin(notice)) continue;
      // A "tap anywhere" area is the ground the notice passes over.
      const Vec2 screen = Screen::Current().Size();
      const Rect& rect = control.screenRect;
      if (rect.width * rect.height >= screen.x * screen.y / 2 || !rect.Overlaps(bounds)) continue;
      return fmt::format("{} lies over {}, which is in use", notice.Path(), control.object->Path());
    }
  }
  return std::nullopt;
}

Fault ControlOffScreen() {
  constexpr float kSlack = 2;
  const Vec2 size = Screen::Current().Size();
  for (const VisibleControl& control : VisibleControls()) {
    const Rect& rect = control.screenRect;
    // A veil that closes its popup when tapped is meant to reach past every edge.
    if (control.shown < kInUse || CoversScreen(rect)) continue;
    if (rect.x >= -kSlack && rect.y >= -kSlack && rect.Max().x <= size.x + kSlack &&
        rect.Max().y <= size.y + kSlack) {
      continue;
    }
    return fmt::format(
        "{} reaches past the screen's edge: it spans {:.0f},{:.0f} to {:.0f},{:.0f} "
        "on a screen of {:.0f}x{:.0f}",
        control.object->Path(), rect.x, rect.y, rect.Max().x, rect.Max().y, size.x, size.y);
  }
  return std::nullopt;
}

/// Once the screen has settled, fails with every fault that `finds` found.
void ExpectNone(Driver& driver, std::initializer_list<Fault (*)()> finds) {
  Settle(driver);
  std::vector<std::string> faults;
  for (const auto find : finds) {
    if (Fault fault = find()) faults.push_back(std::move(*fault));
  }
  if (!faults.empty()) throw Failure(Join(faults, "; "));
}

}  // namespace

void ExpectTextsFit(Driver& driver, Arguments&) { ExpectNone(driver, {&UnfitText}); }

void ExpectOneTitle(Driver& driver, Arguments&) { ExpectNone(driver, {&TwoTitles}); }

void ExpectUncovered(Driver& driver, Arguments&) { ExpectNone(driver, {&CoveredControl}); }

void ExpectOnScreen(Driver& driver, Arguments&) { ExpectNone(driver, {&ControlOffScreen}); }

void ExpectNoticesClear(Driver& driver, Arguments&) { ExpectNone(driver, {&NoticeOverWhatIsOpen}); }

void ExpectTidy(Driver& driver, Arguments&) {
  ExpectNone(driver,
             {&UnfitText, &TwoTitles, &CoveredControl, &ControlOffScreen, &NoticeOverWhatIsOpen});
}

}  // namespace drive
