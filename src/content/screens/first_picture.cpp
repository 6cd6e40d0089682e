#include "content/screens/first_picture.h"

#include "content/studio/loading_screen.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "game/glue/preloader.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;
using BriskoSDK::BriskoMeta;

namespace content {

void FirstPicture::OnStart() {
  // When the loader gave up waiting, the kit is held up and the game is played without it for now.
  if (BriskoMeta::IsInitialized() || !Preloader::HasWhatItWaitsFor()) {
    DismissLoadingScreen();
    return;
  }
  StartRoutine(Reveal());
}

Routine FirstPicture::Reveal() {
  CanvasGroup& group = Owner().Add<CanvasGroup>();
  group.alpha = 0;
  group.blocksRaycasts = false;
  const double since = Time::Real();
  co_await Until(
      [since] { return BriskoMeta::IsInitialized() || Time::Real() - since >= kLongestWait; });
  // What the kit turns on lays out in the frame after.
  co_await NextFrame{};
  group.alpha = 1;
  group.blocksRaycasts = true;
  DismissLoadingScreen();
}

}  // namespace content
