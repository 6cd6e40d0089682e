#pragma once

#include <span>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace hx {

/// All shown graphics from back to front. The tree is walked again only after it has changed.
/// Internal to the UI.
class DrawOrder {
 public:
  /// What the canvases, groups and masks above a graphic do to it.
  struct Scope {
    float alpha = 1;
    bool blocksRaycasts = true;
    /// In pixels; never more than the screen.
    Rect clip;
    float canvasScale = 1;
  };
  struct Entry {
    Graphic* graphic;
    int scope;
  };

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  std::span<Canvas* const> Canvases() const { return _canvases; }
  void MarkStale() { _stale = true; }

  /// Brings the entries and their scopes up to date. Valid until the scene changes.
  std::span<const Entry> Resolve();
  const Scope& ScopeOf(const Entry& entry) const { return _scopes[entry.scope].value; }

  /// The topmost graphic that stops the pointer there, or null.
  Graphic* HitTest(Vec2 screenPoint);

 private:
  /// One canvas, group or mask, inside the scope `parent`. Only a canvas has no parent.
  struct ScopeNode {
    int parent = -1;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const RectMask* mask = nullptr;
    Scope value;
  };

  void Rebuild();
  void Visit(const Object& object, int scope);
  int Open(const ScopeNode& node);

  std::vector<Canvas*> _canvases;
  std::vector<Canvas*> _sorted;
  std::vector<ScopeNode> _scopes;
  std::vector<Entry> _entries;
  bool _stale = false;
};

/// What two rectangles share; of no size when they are apart.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace hx
