/*
 * Maps each review-flow result code to its literal name through a switch with no default, so a
 * value outside the enumerators falls through to "Unknown".
 */
#include "platform/in_app_review.h"

namespace platform {

std::string_view NameOf(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::NoActiveNetwork: return "NoActiveNetwork";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
  }
  return "Unknown";
}

}  // namespace platform
