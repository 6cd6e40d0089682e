#pragma once

#include <string>

#include "base/date_time.h"
#include "game/meta/widgets.h"

/// Refills stamina by the wall clock and shows the count with the time to the next point.
class TiliUpdate : public hx::Component {
 public:
  void OnStart() override;
  void OnFrame() override;
  /// Takes the stamina and the start of its refill interval from the stored settings.
  void ReadStored();

  hx::Ref<hx::Label> timeText, countText;

 private:
  void Refill(int secondsPerPoint);
  void ReadIntervalStart();
  void StartInterval();

  hx::DateTime _timeLastAdd;
  /// The stored text that `_timeLastAdd` stands for, so that it is not parsed every frame.
  std::string _storedTime;
};
