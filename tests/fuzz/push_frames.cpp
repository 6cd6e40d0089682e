// The push channel's binary frames, as the meta service takes them in and shows them.

#include "engine/scene/assets.h"
#include "game.h"
#include "harness.h"
#include "meta/meta_service.h"

namespace fuzz {

void FeedPushFrame(std::string_view bytes) {
  Game();
  const hx::Ref<BriskoSDK::MetaService> service = hx::Assets::Find<BriskoSDK::MetaService>();
  if (!service) throw std::runtime_error("the game has no meta service");
  service->HandleWebSocketBinaryMessage(std::string(bytes));
  // Long enough for a notification to come in and show its texts.
  Play(20);
}

}  // namespace fuzz
