#include "shared/screen/screen_scaler.h"

#include <algorithm>

#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

using namespace hx;

namespace {

float AspectOf(const Camera& camera) {
  const Vec2 size = camera.rect.Size() * Screen::Current().Size();
  return size.x / size.y;
}

}  // namespace

void ScreenScaler::OnCreate() {
  if (_instance) {
    SetEnabled(false);
    return Destroy(Owner());
  }
  _instance = this;
  Owner().KeepAcrossScenes();
}

void ScreenScaler::OnStart() {
  Scenes::Loaded().Add(this, &ScreenScaler::OnSceneLoaded);
  ScaleAll();
}

void ScreenScaler::OnDestroy() { Scenes::Loaded().Remove(this, &ScreenScaler::OnSceneLoaded); }

void ScreenScaler::ScaleAll() {
  std::erase_if(_listScaled, [](const auto& entry) { return !entry.second; });
  for (const Ref<Camera>& camera : GetAllObjects<Camera>()) ScaleCamera(*camera);
  // Canvases go by the main camera alone: on a screen at least as wide as the design, none moves.
  const Ref<Camera> main = Camera::Main();
  if (main && AspectOf(*main) >= aspectRatioOriginal) return;
  for (const Ref<Canvas>& canvas : GetAllObjects<Canvas>()) FitToAspectRatio(*canvas);
}

void ScreenScaler::ScaleCamera(Camera& camera) {
  if (isScaled(camera.Owner()) || AspectOf(camera) >= aspectRatioOriginal) return;
  // The view grows by the original aspect over the present one.
  camera.narrowestAspect = std::max(camera.narrowestAspect, aspectRatioOriginal);
  MarkScaled(camera.Owner());
}

void ScreenScaler::FitToAspectRatio(Canvas& canvas) {
  // A canvas that goes by the width alone has nothing to shift.
  if (isScaled(canvas.Owner()) || canvas.Match() == 0) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera)
    return Log::Info("ScreenScaler: no main camera; \"{}\" is left", canvas.Owner().Path());
  const float aspect = AspectOf(*camera);
  if (aspect >= aspectRatioOriginal) return;
  canvas.SetMatch(aspect * canvas.Match() / aspectRatioOriginal);
  MarkScaled(canvas.Owner());
}

bool ScreenScaler::isScaled(Object& object) {
  const auto entry = _listScaled.find(object.InstanceId());
  return entry != _listScaled.end() && entry->second;
}

void ScreenScaler::MarkScaled(Object& object) { _listScaled.emplace(object.InstanceId(), object); }
