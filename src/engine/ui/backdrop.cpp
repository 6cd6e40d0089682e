/*
 * Once a frame, finds the backdrops that are drawn and places a cover under those drawn over
 * another parent's backdrop. `OnEnable` and `OnDisable` keep the shared list, which lives in the
 * engine beside the number of the last frame handled. The order comes from the UI's draw order, so
 * nesting and canvas sorting are already accounted for.
 */
#include "engine/ui/backdrop.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/visibility.h"

namespace hx {
namespace {

using Visibility::kFaintestBackdrop;
using Visibility::kShowThrough;

struct Backdrops {
  std::vector<Backdrop*> enabled;
  int64_t coveredInFrame = -1;
};

}  // namespace

const std::vector<Backdrop*>& Backdrop::Enabled() { return Engine::Use<Backdrops>().enabled; }

void Backdrop::OnCreate() {
  UiComponent::OnCreate();
  UiRect& cover = Rectangle().AddChild("Cover").Stretch();
  _cover = cover.Add<Image>().SetRaycastTarget(false);
  cover.Owner().SetActive(false);
}

void Backdrop::OnEnable() { Engine::Use<Backdrops>().enabled.push_back(this); }

void Backdrop::OnDisable() {
  std::erase(Engine::Use<Backdrops>().enabled, this);
  Cover(false);
}

void Backdrop::OnLateFrame() {
  // Once a frame for all of them, after every animation has set this frame's fades.
  Backdrops& backdrops = Engine::Use<Backdrops>();
  // The first backdrop to get here stores the frame number and does the work; the others then find
  // that number and return.
  if (std::exchange(backdrops.coveredInFrame, Time::FrameCount()) == Time::FrameCount()) return;
  CoverWhatLiesBetween();
}

void Backdrop::CoverWhatLiesBetween() {
  DrawOrder& order = UiSystem::Current().drawOrder;
  const std::vector<Backdrop*>& backdrops = Enabled();
  // The shown backdrops, back to front.
  std::vector<Backdrop*> shown;
  // The entries hold good until the scene changes, so the shown backdrops are gathered before
  // `Cover` switches an object on or off.
  for (const DrawOrder::Entry& entry : order.Resolve()) {
    const auto is = [&entry](const Backdrop* backdrop) {
      return backdrop->Picture().Get() == entry.graphic;
    };
    const auto backdrop = std::ranges::find_if(backdrops, is);
    if (backdrop == backdrops.end()) continue;
    if (entry.graphic->GetColor().a * order.ScopeOf(entry).alpha >= kFaintestBackdrop)
      shown.push_back(*backdrop);
  }
  for (Backdrop* backdrop : backdrops) {
    const auto own = std::ranges::find(shown, backdrop);
    // Searches the part of `shown` before this backdrop, which is what lies beneath it. For a
    // backdrop that is not shown, that part is the whole list, hence the test against `end()`
    // below.
    const bool coversAnother = std::any_of(shown.begin(), own, [backdrop](const Backdrop* below) {
      return below->Owner().Parent() != backdrop->Owner().Parent();
    });
    backdrop->Cover(own != shown.end() && coversAnother);
  }
}

void Backdrop::Cover(bool covers) {
  if (!_cover) return;
  const Ref<Image> picture = Picture();
  const float own = picture ? picture->GetColor().a : 0;
  // Together with the backdrop's own alpha, it lets `kShowThrough` of what lies beneath through.
  const float alpha = own >= 1 - kShowThrough ? 0 : 1 - kShowThrough / (1 - own);
  if (covers && picture) _cover->SetColor(picture->GetColor().WithAlpha(alpha));
  if (_cover->Owner().IsActiveSelf() != covers) _cover->Owner().SetActive(covers);
}

}  // namespace hx
