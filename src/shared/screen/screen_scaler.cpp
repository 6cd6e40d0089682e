#include "shared/screen/screen_scaler.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_fit.h"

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
  ScreenFit::Resized(Refit::Scale).Add(this, &ScreenScaler::OnScreenResized);
  ScaleAll();
}

void ScreenScaler::OnDestroy() {
  Scenes::Loaded().Remove(this, &ScreenScaler::OnSceneLoaded);
  ScreenFit::Resized(Refit::Scale).Remove(this, &ScreenScaler::OnScreenResized);
}

void ScreenScaler::OnScreenResized() {
  // Back to what content gave, unless something has set another value since: that one stands.
  for (const auto& [id, scaled] : std::exchange(_listScaled, {})) {
    if (!scaled.object) continue;
    if (scaled.isCamera) {
      const Ref<Camera> camera = scaled.object->Get<Camera>();
      if (camera && camera->narrowestAspect == scaled.applied)
        camera->narrowestAspect = scaled.original;
    } else if (const Ref<Canvas> canvas = scaled.object->Get<Canvas>()) {
      if (!canvas->FitsWhole() && canvas->Match() == scaled.applied)
        canvas->SetMatch(scaled.original);
    }
  }
  ScaleAll();
}

void ScreenScaler::ScaleAll() {
  std::erase_if(_listScaled, [](const auto& entry) { return !entry.second.object; });
  for (const Ref<Camera>& camera : GetAllObjects<Camera>()) ScaleCamera(*camera);
  // Canvases go by the main camera alone: on a screen at least as wide as the design, none moves.
  const Ref<Camera> main = Camera::Main();
  if (main && AspectOf(*main) >= aspectRatioOriginal) return;
  for (const Ref<Canvas>& canvas : GetAllObjects<Canvas>()) FitToAspectRatio(*canvas);
}

void ScreenScaler::ScaleCamera(Camera& camera) {
  if (isScaled(camera.Owner()) || AspectOf(camera) >= aspectRatioOriginal) return;
  // The view grows by the original aspect over the present one.
  const float original =
      std::exchange(camera.narrowestAspect, std::max(camera.narrowestAspect, aspectRatioOriginal));
  MarkScaled(camera.Owner(), /*isCamera=*/true, original, camera.narrowestAspect);
}

void ScreenScaler::FitToAspectRatio(Canvas& canvas) {
  // A canvas that goes by the width alone has nothing to shift, and one that picks its match by
  // the screen's shape picks it anew at every size.
  if (isScaled(canvas.Owner()) || canvas.Match() == 0 || canvas.FitsWhole()) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera)
    return Log::Info("ScreenScaler: no main camera; \"{}\" is left", canvas.Owner().Path());
  const float aspect = AspectOf(*camera);
  if (aspect >= aspectRatioOriginal) return;
  const float original = canvas.Match();
  canvas.SetMatch(aspect * original / aspectRatioOriginal);
  MarkScaled(canvas.Owner(), /*isCamera=*/false, original, canvas.Match());
}

bool ScreenScaler::isScaled(Object& object) {
  const auto entry = _listScaled.find(object.InstanceId());
  return entry != _listScaled.end() && entry->second.object;
}

void ScreenScaler::MarkScaled(Object& object, bool isCamera, float original, float applied) {
  _listScaled.emplace(object.InstanceId(), Scaled{&object, isCamera, original, applied});
}
