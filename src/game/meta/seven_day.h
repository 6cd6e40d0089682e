#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/meta/gift_item.h"

/// Counts a login day, and grants its stamina, at the first scene start of each calendar day.
class M_7dayShowCheck : public hx::Component {
 public:
  void OnStart() override { CheckToday(); }

  /// Reads the stored reward days, and counts today as one if it is not counted yet.
  void CheckToday();
};

/// The bundles that the seven-day panel shows.
class Activity7dayConfig : public hx::Component {
 public:
  /// Tries to load the table again while the list is empty.
  static hx::Ref<Activity7dayConfig> instance();

  void OnCreate() override;
  void LoadConfig();

  /// Entry 0 is day 1.
  std::vector<GiftItem> _7dayConfig;
  /// The table's text.
  std::string text;

 private:
  static hx::Ref<Activity7dayConfig> _instance;
};

/// One day of the seven-day panel. Its parent's name is the number of the day.
class Acitivity7DayInit : public hx::Component {
 public:
  void OnStart() override { init(); }

  void init();
  void refreshUI() { init(); }
  int getDayNum() const;
  /// Whether the last day, which repeats once the week is over, can be claimed today: the stored
  /// day of its last claim is before today, or is missing or unreadable.
  static bool IsRepeatingDayDue();

 private:
  void ShowMarks(bool dimmed, bool claimed, bool today);
  void ShowRepeatingDay();
};
