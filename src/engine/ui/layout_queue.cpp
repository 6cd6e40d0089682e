#include "engine/ui/layout_queue.h"

#include "engine/ui/enabled.h"
#include "engine/ui/layout.h"

namespace hx {
namespace {

// Listeners that keep changing one another's layout go on in the next frame.
constexpr int kMostPasses = 8;

/// The rectangle from which a change to `rect` must be laid out; null when no layout cares.
UiRect* LayoutRootOf(UiRect& rect) {
  UiRect* root = &rect;
  for (Ref<UiRect> above = rect.Parent(); above && GetEnabled<LayoutGroup>(above->Owner());
       above = above->Parent()) {
    root = above.Get();
  }
  const Object& object = root->Owner();
  return GetEnabled<LayoutGroup>(object) || GetEnabled<SizeFitter>(object) ? root : nullptr;
}

void ArrangeBranch(Object& object, Axis axis) {
  if (const auto* fitter = GetEnabled<SizeFitter>(object); fitter && fitter->Fits(axis)) {
    fitter->Rectangle().SetSize(axis, WishOf(object, axis).preferred);
  }
  if (auto* group = GetEnabled<LayoutGroup>(object)) group->Arrange(axis);
  for (Object* child : object.Children()) {
    if (child->IsActiveSelf()) ArrangeBranch(*child, axis);
  }
}

}  // namespace

void LayoutQueue::NoteDirty(UiRect& rect) {
  // A rebuild changes only its own branch, and visits all of that anyway.
  if (!_rebuilding) Enqueue(rect, kDirty);
}

void LayoutQueue::NoteResized(UiRect& rect) {
  Enqueue(rect, kResized);
  NoteDirty(rect);
}

void LayoutQueue::Enqueue(UiRect& rect, Reason reason) {
  if (!(rect._queuedFor & (kDirty | kResized))) _queued.emplace_back(rect);
  rect._queuedFor |= reason;
}

void LayoutQueue::RebuildNow(UiRect& rect) {
  const Vec2 before = rect.Size();
  Rebuild(rect);
  if (rect.Size() != before) NoteDirty(rect);
}

void LayoutQueue::Rebuild(UiRect& root) {
  _rebuilding = true;
  const ScopeExit done([this] { _rebuilding = false; });
  ArrangeBranch(root.Owner(), kHorizontal);
  ArrangeBranch(root.Owner(), kVertical);
}

void LayoutQueue::Announce(UiRect& rect) {
  const uint8_t reasons = rect._queuedFor;
  rect._queuedFor &= kRebuild;
  // Whatever takes part in a layout reports again when it is enabled.
  if (!rect.Owner().IsActive()) return;
  if (reasons & kResized) rect.onResized.Raise();
  if (!(reasons & kDirty)) return;
  rect.onLayoutDirty.Raise();
  if (UiRect* root = LayoutRootOf(rect); root && !(root->_queuedFor & kRebuild)) {
    root->_queuedFor |= kRebuild;
    _roots.emplace_back(root);
  }
}

void LayoutQueue::Flush() {
  for (int pass = 0; pass < kMostPasses && !_queued.empty(); ++pass) {
    _working.clear();
    _working.swap(_queued);
    _roots.clear();
    for (const Ref<UiRect>& rect : _working) {
      if (rect) Announce(*rect);
    }
    for (const Ref<UiRect>& root : _roots) {
      if (!root) continue;
      root->_queuedFor &= ~kRebuild;
      Guarded("a layout", [&] { Rebuild(*root); });
    }
  }
}

}  // namespace hx
