#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/ui_rect.h"

namespace hx {

/// Camera canvases lie over the scene and below all overlay canvases. Both are laid out in screen
/// pixels, so no point of theirs needs converting through a camera.
enum class CanvasMode { Camera, Overlay };

/// Back to front. Among canvases of one mode the layer counts before the sort order.
inline constexpr std::array<std::string_view, 2> kSortingLayers{"Default", "UI"};

/// The root of a UI tree: it covers the screen and draws its branch in sibling order. A canvas
/// below another is an ordinary rectangle, unless it overrides the sorting.
class Canvas final : public UiComponent {
 public:
  Canvas();
  /// Every canvas that exists, shown or not, in the order in which they were made: for what must
  /// reach them all without walking the scene.
  static std::vector<Ref<Canvas>> All();

  /// Scales the units so that the screen is `size` wide (match 0), high (1), or in between.
  Canvas& SetReferenceSize(Vec2 size, float match = 0);
  /// Scales the units so that all of `size` fits on a screen of any shape.
  Canvas& SetReferenceSizeToFit(Vec2 size);
  /// Zero while one unit is one pixel, as it is at first.
  Vec2 ReferenceSize() const { return _referenceSize; }
  float Match() const;
  /// Whether the match is chosen by the screen's shape, as `SetReferenceSizeToFit` asks.
  bool FitsWhole() const { return _fitsWhole; }
  Canvas& SetMatch(float match) { return SetReferenceSize(_referenceSize, match); }
  /// Pixels per unit; that of the root canvas.
  float ScaleFactor() const;

  /// Higher orders are drawn later and hit first. Overlay objects lie above all others.
  int SortOrder() const { return _sortOrder; }
  Canvas& SetSortOrder(int order);
  /// Lets a nested canvas be sorted by its own order instead of its place in the tree.
  bool OverridesSorting() const { return _overridesSorting; }
  Canvas& SetOverrideSorting(bool overrides);
  /// An index into `kSortingLayers`.
  int SortingLayer() const { return _sortingLayer; }
  Canvas& SetSortingLayer(int layer);
  CanvasMode Mode() const { return _mode; }
  Canvas& SetMode(CanvasMode mode);

  /// The topmost canvas at or above this one.
  const Canvas& Root() const;
  bool IsRoot() const { return &Root() == this; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  friend class ScreenFit;
  void FitToScreen();

  Vec2 _referenceSize{0};
  float _match = 0;
  bool _fitsWhole = false;
  int _sortOrder = 0;
  int _sortingLayer = 0;
  bool _overridesSorting = false;
  CanvasMode _mode = CanvasMode::Overlay;
};

/// Fades a branch, or takes it out of reach of the pointer. Nested groups combine.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  /// When false, the controls in the branch do not react.
  bool interactable = true;
  /// When false, the pointer passes through the branch.
  bool blocksRaycasts = true;

  void OnEnable() override;
  void OnDisable() override;
};

/// Cuts its branch to its own upright rectangle, for drawing and for the pointer.
class RectMask final : public UiComponent {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hx
