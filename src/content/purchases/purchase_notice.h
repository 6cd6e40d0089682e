#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace content {

/// A short line over the shop about the purchase under way, or the one that just ended. It says
/// only what is known: a pack handed over while its purchase still waits is announced then, and
/// the purchase's own end says nothing more.
class PurchaseNotice final : public hx::Component {
 public:
  /// The pill that holds the line; hidden while there is nothing to say.
  hx::Ref<hx::Object> pill;
  hx::Ref<hx::Label> text;

  /// A purchase of the pack (by its place in `PackTable`) has begun.
  void Began(size_t pack);
  /// The pack was handed to the player, whichever way the store's answer came.
  void Granted(size_t pack);
  /// The purchase call ended: with no reason when it succeeded, else with the reason it failed.
  void Ended(size_t pack, std::string_view reason);

  /// Shows `line`, for `seconds` or, when 0, until the next line.
  void Show(std::string_view line, float seconds = 0);
  void OnDisable() override;

 private:
  hx::RoutineHandle _hide;
  /// The pack of the purchase begun last, and whether its grant has been announced.
  std::optional<size_t> _buying;
  bool _isGrantTold = false;
};

}  // namespace content
