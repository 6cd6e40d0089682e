#pragma once

#include "backend/kit_access.h"
#include "platform/settings.h"

namespace BriskoApi {

/// A protocol request with the three fields that every one of them has.
template <class Request>
Request NewRequest() {
  const platform::AppInfo app = platform::App();
  Request request;
  request.set_package_id(app.packageId);
  request.set_game_version(app.version);
  request.mutable_sdk_version()->set_value(KitVersion());
  return request;
}

}  // namespace BriskoApi
