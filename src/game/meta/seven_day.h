#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/meta/gift_item.h"

/// Counts a login day, and grants its stamina, at the first scene start of each calendar day.
class M_7dayShowCheck : public hx::Component {
 public:
  void OnStart() override;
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

 private:
  void ShowMarks(bool dimmed, bool claimed, bool today);
  void ShowRepeatingDay();
};
