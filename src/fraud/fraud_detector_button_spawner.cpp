/*
 * Puts a button at a random place when enabled and draws again while that place is too near a
 * recent press or a no-spawn area. PlaceAtRandom also stores the place as a share of the free
 * room, and PlaceAtShare uses that share to put the button back after a resize. The presses come
 * from the handler of the enabled detector; without one, nothing is avoided.
 */
#include "fraud/fraud_detector_button_spawner.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/render/screen.h"
#include "engine/ui/screen_fit.h"
#include "fraud/fraud_detector_handler.h"

using namespace hx;

namespace BriskoSDK {
namespace {

/// The place after so many rejected ones is kept untested.
constexpr int kMostRejections = 50;
/// As a share of the screen's width and height.
constexpr float kClearance = 0.05f;

Vec2 ScreenPosition(const UiRect& rect) { return rect.LocalToScreen(Vec2(0)); }

}  // namespace

void FraudDetectorButtonSpawner::OnCreate() {
  UiComponent::OnCreate();
  ScreenFit::Resized(Refit::Content).Add(this, &FraudDetectorButtonSpawner::PlaceAtShare);
}

void FraudDetectorButtonSpawner::OnEnable() {
  if (!_transformButton) return Log::Error("FraudDetectorButtonSpawner: The button is missing");
  const std::vector<Vec2> avoided = PointsToAvoid();
  PlaceAtRandom();
  for (int rejected = 0; rejected < kMostRejections; ++rejected) {
    if (std::ranges::none_of(avoided, [this](Vec2 point) { return IsNear(point); })) return;
    PlaceAtRandom();
  }
}

void FraudDetectorButtonSpawner::PlaceAtRandom() {
  const Rect& area = Rectangle().LocalRect();
  const Vec2 half = _transformButton->Size() / 2.0f;
  // Half a button is kept free at each edge. In an area from -200 to 200, a button 100 wide gets
  // an x from -150 to 150.
  const float x = Random::Range(area.x + half.x, area.x + area.width - half.x);
  const float y = Random::Range(area.y + half.y, area.y + area.height - half.y);
  _transformButton->SetAnchoredPosition({x, y});
  const Vec2 room = area.Size() - 2.0f * half;
  // In that area x = 75 gives (75 + 200 - 50) / 300 = 0.75. The lower bound of 1 prevents a
  // division by zero when the button fills the area.
  _share = glm::clamp((Vec2(x, y) - area.Min() - half) / glm::max(room, Vec2(1)), 0.0f, 1.0f);
}

void FraudDetectorButtonSpawner::PlaceAtShare() {
  if (!_transformButton) return;
  const Rect& area = Rectangle().LocalRect();
  const Vec2 half = _transformButton->Size() / 2.0f;
  // Reverses the formula in PlaceAtRandom: a share of 0.75 in an area from -300 to 300 gives -300
  // + 50 + 0.75 * 500 = 125.
  _transformButton->SetAnchoredPosition(area.Min() + half + _share * (area.Size() - 2.0f * half));
}

std::vector<Vec2> FraudDetectorButtonSpawner::PointsToAvoid() const {
  const Ref<FraudDetector> detector = FraudDetector::FindEnabled();
  const Ref<FraudDetectorHandler> handler = detector ? detector->GetHandler() : nullptr;
  if (!handler) return {};

  std::vector<Vec2> points = handler->Inputs();
  for (const Ref<UiRect>& area : _noSpawnAreas) {
    if (area) {
      points.push_back(ScreenPosition(*area));
    } else {
      Log::Error("FraudDetectorButtonSpawner: A no-spawn area is missing");
    }
  }
  return points;
}

bool FraudDetectorButtonSpawner::IsNear(Vec2 point) const {
  const Vec2 distance = glm::abs(ScreenPosition(*_transformButton) - point);
  const Vec2 least = Screen::Current().Size() * kClearance;
  // One close axis is enough. On a screen of 1000 by 2000 the limits are 50 and 100, so a button
  // 40 away in x is near even if it is 900 away in y.
  return distance.x < least.x || distance.y < least.y;
}

}  // namespace BriskoSDK
