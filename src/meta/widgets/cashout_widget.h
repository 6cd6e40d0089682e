#pragma once

#include "meta/meta_service.h"
#include "meta/widgets/panel_widget_item.h"

namespace BriskoSDK {

/// The widget's row for cashing out: "CASHOUT", or the time until then. When that runs out it asks
/// once for fresh data.
class CashoutWidget final : public WordOrTimerWidget {
 public:
  hx::Ref<MetaService> _metaService;

  static bool IsCashoutReady(const CashoutDataInfo& cashout) {
    return cashout.IsEnabled() && cashout.hasNextCashoutInSeconds;
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCashoutDataUpdated(const CashoutDataInfo& cashout);
  /// Returns whether the countdown stands at zero.
  bool UpdateCashoutDisplay();
  hx::Routine CountdownRoutine();

  bool _hasFetchedOnZero = false;
  hx::RoutineHandle _countdown;
};

}  // namespace BriskoSDK
