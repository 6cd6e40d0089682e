#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace hx {

/// Marks an image over the whole screen as the backdrop behind a popup, a sheet or a screen of its
/// own. A backdrop dims what is drawn before it. A backdrop drawn over another panel's backdrop
/// covers nearly all of what lies between the two, so that the panel beneath, its ribbons and
/// headers included, cannot be read beside the one on top; since nothing beneath changes, closing
/// the top panel brings the one beneath back whole. Two backdrops of the same parent belong to one
/// panel and add up as they are. How much shows through is `Visibility::kShowThrough`.
class Backdrop final : public UiComponent {
 public:
  /// The backdrops on screen or about to be, in no order.
  static const std::vector<Backdrop*>& Enabled();

  /// The backdrop's own picture, on the same object.
  Ref<Image> Picture() const { return Owner().Get<Image>(); }
  /// Whether it covers another panel's backdrop at present.
  bool IsCovering() const { return _cover && _cover->Owner().IsActiveSelf(); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  static void CoverWhatLiesBetween();
  void Cover(bool covers);

  /// Drawn right after the backdrop and before the rest of its panel.
  Ref<Image> _cover;
};

}  // namespace hx
