#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace content {

/// A short line over the shop about the purchase under way, or the one that just ended.
class PurchaseNotice final : public hx::Component {
 public:
  /// The pill that holds the line; hidden while there is nothing to say.
  hx::Ref<hx::Object> pill;
  hx::Ref<hx::Label> text;

  /// Shows `line`, for `seconds` or, when 0, until the next line.
  void Show(std::string_view line, float seconds = 0);
  void OnDisable() override;

 private:
  hx::RoutineHandle _hide;
};

}  // namespace content
