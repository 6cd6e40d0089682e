#include "sdk/identity/consent_buttons.h"

#include "engine/ui/button.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/identity/user_centrics_controller.h"
#include "sdk/identity/user_service.h"

using namespace hx;

namespace BriskoSDK {

GDPRButton::GDPRButton()
    : RegionButton(&Controller::IsGdprRegion, &Controller::OnClickPrivacyButton) {}

CPPAButton::CPPAButton()
    : RegionButton(&Controller::IsCcpaRegion, &Controller::OnClickCPPAButton) {}

// A task, so that closing the screen before consent is decided does not leave the button dead.
void RegionButton::OnStart() { StartTask(this, WireWhenReady()); }

Routine RegionButton::WireWhenReady() {
  co_await Until([this] { return _userService && _userService->IsInitialized(); });
  Controller& consent = *_userService->UserCentricsController();
  if (const Ref<Button> button = Owner().Get<Button>()) {
    button->onClick.Add(&consent, _onClick);
  } else {
    BriskoMeta::LogError("The consent button \"" + Owner().Name() + "\" has no button");
  }
  if (panel) panel->SetActive((consent.*_isInRegion)());
}

}  // namespace BriskoSDK
