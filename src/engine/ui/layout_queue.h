#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace hx {

/// Collects what has changed in a frame and redoes only the layouts concerned. Internal to the UI.
class LayoutQueue {
 public:
  void NoteDirty(UiRect& rect);
  void NoteResized(UiRect& rect);
  void RebuildNow(UiRect& rect);
  /// Raises the rectangles' events and rebuilds, until nothing is left to do.
  void Flush();

 private:
  enum Reason : uint8_t { kDirty = 1, kResized = 2, kRebuild = 4 };

  void Enqueue(UiRect& rect, Reason reason);
  void Announce(UiRect& rect);
  void Rebuild(UiRect& root);

  std::vector<Ref<UiRect>> _queued;
  std::vector<Ref<UiRect>> _working;
  std::vector<Ref<UiRect>> _roots;
  bool _rebuilding = false;
};

}  // namespace hx
