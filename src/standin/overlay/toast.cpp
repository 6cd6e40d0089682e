/*
 * Shows a single short notice at the bottom of the screen. `ShowToast` removes the notice before
 * it, builds a new overlay and starts `FadeAway` on its canvas group, which waits, fades the group
 * out and destroys the overlay.
 */
#include "standin/overlay/toast.h"

#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/keep_clear.h"
#include "standin/overlay/overlay.h"

namespace standin {

using namespace hx;

namespace {

constexpr const char* kName = "SystemToast";
constexpr float kShownSeconds = 3;
constexpr float kFadeSeconds = 0.3f;

Routine FadeAway(Ref<CanvasGroup> group) {
  // Real time keeps the notice going away even when the game's own time is slowed or stopped.
  co_await RealSeconds{kShownSeconds};
  for (; group->alpha > 0; co_await NextFrame{}) {
    // The step is the frame's share of the fade: a frame of 0.03 s takes off 0.03 / 0.3 = 0.1, so
    // full opacity is gone after about ten such frames.
    group->alpha = MoveTowards(group->alpha, 0.0f, Time::RealDelta() / kFadeSeconds);
  }
  Destroy(group->Owner());
}

}  // namespace

void ShowToast(std::string_view text, std::string_view icon) {
  // The fixed name is how the previous notice is found, so this must come before the new overlay
  // takes the same name.
  DestroyNow(FindByName(kName));
  UiRect& overlay = CreateOverlay(kName, OverlayLayer::Toasts);
  CanvasGroup& group = overlay.Add<CanvasGroup>();
  group.blocksRaycasts = false;

  UiRect& pill = overlay.AddChild("Pill").Place(Align::Bottom, {0, 260}, {920, 150});
  pill.Add<KeepClear>();
  AddRoundedBox(pill, kInk.WithAlpha(0.92f), 56);
  const TextStyle style{.font = Font::Body, .size = 36, .minSize = 20, .richText = false};
  Padding margin = Padding::Sides(48, 14);
  if (!icon.empty()) {
    pill.AddChild("Icon").Place(Align::Left, {28, 0}, {96, 96}).Add<Image>(Sprite::Load(icon));
    // The text makes room for the icon's width: its left margin grows from 48 to 144.
    margin.left += 96;
  }
  pill.AddChild("Text").Stretch(margin).Add<Label>(text, style);
  group.StartRoutine(FadeAway(group));
}

}  // namespace standin
