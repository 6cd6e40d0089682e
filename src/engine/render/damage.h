#pragma once

#include <vector>

#include "base/math.h"

namespace hx {

/// The parts of the screen whose pixels a frame changes, as a few rectangles of whole pixels.
/// Nearby parts are joined, so that a frame drawn once for each rectangle draws few times.
class Damage {
 public:
  static constexpr size_t kMostAreas = 12;

  static Damage Nothing() { return {}; }
  static Damage Whole() {
    Damage damage;
    damage._isWhole = true;
    return damage;
  }

  /// Takes in `area` of a screen of `screen` size, grown to whole pixels and a pixel beyond.
  void Add(Rect area, Vec2 screen);
  void Add(const Damage& other, Vec2 screen);
  void MakeWhole() {
    _isWhole = true;
    _areas.clear();
  }

  explicit operator bool() const { return _isWhole || !_areas.empty(); }
  bool IsWhole() const { return _isWhole; }
  /// Empty when the damage is whole or nothing.
  const std::vector<Rect>& Areas() const { return _areas; }

 private:
  void Join(Rect area);

  bool _isWhole = false;
  std::vector<Rect> _areas;
};

}  // namespace hx
