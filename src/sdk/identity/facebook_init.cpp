#include "sdk/identity/facebook_init.h"

#include "platform/services.h"
#include "platform/social_analytics.h"
#include "sdk/identity/user_centrics_controller.h"
#include "sdk/identity/user_service.h"

using namespace hx;

namespace BriskoSDK {
namespace {

platform::SocialAnalytics& Kit() { return platform::Get<platform::SocialAnalytics>(); }

}  // namespace

void FacebookInitHandler::Initialize() {
  if (!_userService) throw std::logic_error("there is no user service to take consent from");
  StartRoutine(FollowConsent());
}

Routine FacebookInitHandler::FollowConsent() {
  co_await Until([this] { return _userService->IsInitialized(); });
  _userService->UserCentricsController()->OnChanged.Add(this, &FacebookInitHandler::ApplyConsent);
  // A resume may have activated the kit while consent was still open.
  if (IsInitialized()) ApplyConsent();
  Activate();
}

void FacebookInitHandler::OnPause(bool paused) {
  if (!paused) Activate();
}

void FacebookInitHandler::Activate() {
  if (std::exchange(_isFacebookActivated, true)) return;
  if (Kit().IsInitialized()) return OnKitReady();
  Kit().Initialize({this, &FacebookInitHandler::OnKitReady});
}

void FacebookInitHandler::OnKitReady() {
  ApplyConsent();
  Kit().ActivateApp();
  OnInitializationSuccess();
}

void FacebookInitHandler::ApplyConsent() {
  const auto consent = _userService ? _userService->UserCentricsController() : nullptr;
  const bool isConsented = consent && (consent->GetConsentByName("Facebook Audience Network") ||
                                       consent->GetConsentByName("Facebook") ||
                                       consent->GetConsentByName("Facebook SDK"));
  Kit().SetAutomaticLogging(isConsented);
  Kit().SetAdvertiserIdCollection(isConsented);
}

}  // namespace BriskoSDK
