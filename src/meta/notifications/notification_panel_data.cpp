/*
 * Finds a notification's icon, first in a cache shared by all notifications and then by download,
 * and stores what it downloads under its URL.
 */
#include "meta/notifications/notification_panel_data.h"

#include "engine/net/http.h"
#include "engine/scene/engine.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {
namespace {

/// The whole queue waits for the download.
constexpr float kIconTimeout = 5;

struct CachedImages {
  OrderedMap<Sprite> byAddress;
};

}  // namespace

// Uses the record's own fields after the download, so the caller must keep the record alive until
// the routine ends.
Routine UINotificationPanelData::LoadIconRoutine() {
  if (iconUrl.empty()) co_return;
  icon = NotificationImageCache::TryGetImage(iconUrl);
  if (icon) co_return;

  const HttpResponse response =
      co_await Http::Fetch({.url = iconUrl, .timeoutSeconds = kIconTimeout});
  if (response.IsSuccess()) icon = Sprite::FromBytes(response.body, iconUrl);
  // One test covers both a failed request and a body that gives no sprite. Neither is cached, so
  // the next notification with this URL tries again.
  if (icon) {
    NotificationImageCache::AddImage(iconUrl, icon);
  } else {
    BriskoMeta::LogError("Failed to load icon from URL: " + iconUrl);
  }
}

Sprite NotificationImageCache::TryGetImage(const std::string& address) {
  const Sprite* image = Engine::Use<CachedImages>().byAddress.Find(address);
  return image ? *image : Sprite();
}

void NotificationImageCache::AddImage(const std::string& address, Sprite image) {
  Engine::Use<CachedImages>().byAddress.Set(address, std::move(image));
}

}  // namespace BriskoSDK
