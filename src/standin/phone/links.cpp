/*
 * Decides where a link or intent ends up. `Open` and `StartActivity` record the request and pass
 * one address to `Follow`, which hands it to the desktop if `MayGoToDesktop` agrees and otherwise
 * shows a toast.
 */
#include "standin/phone/links.h"

#include <stdexcept>

#include "base/text.h"
#include "standin/overlay/phone_text.h"
#include "standin/overlay/toast.h"

namespace standin {

using namespace hx;

namespace {

bool MayGoToDesktop(const std::string& address) {
  const std::string lower = ToLowerAscii(address);
  if (!lower.starts_with("http://") && !lower.starts_with("https://") &&
      !lower.starts_with("mailto:")) {
    return false;
  }
  // The shipped addresses lie under the reserved domain "example", which leads nowhere.
  const size_t host = lower.find_first_not_of('/', lower.find(':') + 1);
  if (host == std::string::npos) return false;
  return !lower.substr(host, lower.find_first_of("/?#", host) - host).ends_with(".example");
}

}  // namespace

void Links::Open(const std::string& address) {
  Record("Open", {{"address", address}});
  Follow(address);
}

std::optional<platform::Intent> Links::LaunchIntentFor(const std::string& packageId) const {
  if (!options.companionAppInstalled) return std::nullopt;
  return platform::Intent{.action = "android.intent.action.MAIN", .packageId = packageId};
}

void Links::StartActivity(const platform::Intent& intent) {
  Record("StartActivity",
         {{"action", intent.action}, {"uri", intent.uri}, {"packageId", intent.packageId}});
  // Comes after the record, so a failed start is still on it.
  if (options.activitiesFail) throw std::runtime_error("No activity found to handle the intent");
  // An intent without a URI is followed by its package id, which has no web or mail scheme and
  // therefore ends in the toast.
  Follow(intent.uri.empty() ? intent.packageId : intent.uri);
}

void Links::Follow(const std::string& address) {
  if (MayGoToDesktop(address)) return Around().desktop.openAddress(address);
  // The query is cut off to keep the notice short; without a "?" the whole address is shown.
  ShowToast(PhoneText("links.wouldOpen", {{"address", address.substr(0, address.find('?'))}}));
}

}  // namespace standin
