#include "debugtools/screens/system_screens.h"

#include "debugtools/debugger/unit_classes.h"
#include "debugtools/screens/lookups.h"
#include "engine/scene/engine.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "sdk/core/brisko_meta_setting.h"
#include "sdk/core/core_service.h"
#include "sdk/core/vpn_detector.h"
#include "sdk/identity/user_centrics_controller.h"
#include "sdk/identity/user_service.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

Ref<CoreService> Core() {
  const Ref<BriskoMeta> root = Root();
  return root ? root->coreService() : nullptr;
}

std::string IsHTText() {
  if (DebuggerUtilities::IsHTOverrideEnabled()) {
    return std::string("[OVERRIDDEN] ") + BoolText(DebuggerUtilities::GetHTOverrideValue());
  }
  const Ref<UserService> user = BriskoMeta::GetServiceStatic<UserService>();
  return user ? BoolText(user->IsHT()) : kNotAvailable;
}

}  // namespace

// "System Info"

void DebugSystemInfoScreen::DrawScreen() {
  const platform::DeviceFacts& device = platform::Get<platform::Device>().Facts();
  OpenHideableArea("System");
  AddLabel("Device Name", device.name);
  AddLabel("Device Model", device.model);
  AddLabel("Device Type", device.type);
  AddLabel("Platform",
           device.system == platform::OperatingSystem::Android ? "Android" : "IPhonePlayer");
  AddLabel("Processor Type", device.processor);
  AddLabel("Processor Count", std::to_string(device.processorCount));
  AddLabel("Memory Size", std::to_string(device.memoryMegabytes));
  AddLabel("Graphics Device Name", device.graphicsDevice);
  AddLabel("Graphics Device Type", device.graphicsInterface);
  CloseHideableArea();
  DrawVersions();
  DrawUser();
}

void DebugSystemInfoScreen::DrawVersions() {
  const Ref<BriskoMeta> root = Root();
  OpenHideableArea("SDK");
  AddLabel("Engine Version", Engine::kVersion);
  AddLabel("App Version", platform::App().version);
  AddLabel("SDK Version",
           root && root->briskoMetaSetting ? root->briskoMetaSetting->VERSION : kNotAvailable);
  CloseHideableArea();

  OpenHideableArea("Services");
  for (const UnitClass& unit : ServiceClasses()) {
    DebuggerUtilities::Log("Getting service version for " + unit.className);
    const Ref<BKService> service = BriskoMeta::GetServiceStatic(unit.className, true);
    if (!service) {
      DebuggerUtilities::Log("Service " + unit.className + " is null",
                             DebuggerUtilities::LogType::Warning);
      continue;
    }
    AddLabel(service->serviceName, service->serviceVersion);
  }
  CloseHideableArea();

  OpenHideableArea("Components");
  for (const UnitClass& unit : ComponentClasses()) {
    if (const Ref<BKMetaComponentConfig> config = unit.findComponent()) {
      AddLabel(config->componentName, config->componentVersion);
    }
  }
  CloseHideableArea();
}

void DebugSystemInfoScreen::DrawUser() {
  OpenHideableArea("User Info");
  const Ref<UserService> user = BriskoMeta::GetServiceStatic<UserService>();
  if (!user) {
    AddLabel("Status", "UserService not available");
    return CloseHideableArea();
  }
  AddLabelWithCopyButton("User ID", user->UserId());
  AddLabelWithCopyButton("IDFA", user->IDFA());
  AddLabelWithCopyButton("IDFV", user->Idfv());
  AddLabel("Is Ads Allowed By Userid", BoolText(user->IsAdsAllowedByUserid()));
  AddLabel("Is Has Any Valid ID", BoolText(user->IsHasAnyValidId()));
  AddLabel("Is CPPA Opted Out", BoolText(user->IsCPPAOptedOut()));
  if (const Ref<UserCentricsController> consent = user->UserCentricsController()) {
    AddLabel("Is GDPR Region", BoolText(consent->IsGdprRegion()));
    AddLabel("Is CCPA Region", BoolText(consent->IsCcpaRegion()));
    AddLabel("Is Accept All", BoolText(consent->IsAcceptAll()));
    AddLabel("Is Updated", BoolText(consent->IsUpdated()));
    AddLabel("Is Loaded", BoolText(consent->IsLoaded()));
  }
  AddLabel("Is HT User", IsHTText(), &IsHTText);
  CloseHideableArea();
}

// "VPN Check"

void DebugVpnCheckScreen::DrawScreen() {
  const Ref<CoreService> core = Core();
  OpenHideableArea("Settings (live)");
  AddLabel("isSkipVpnCheck", "", [core]() -> std::string {
    return core ? BoolText(core->Settings().isSkipVpnCheck) : kMissing;
  });
  CloseHideableArea();
  OpenHideableArea("Local detection (live)");
  AddLabel("VPN detected", "",
           []() -> std::string { return BoolText(VPNDetector().IsVPNDetected()); });
  AddLabel("Interface name", "", [] {
    VPNDetector detector;
    detector.IsVPNDetected();
    return OrDash(detector.FoundVpnInterfaceName());
  });
  CloseHideableArea();
  OpenHideableArea("Last API check");
  AddLabel("Result", _lastCheckResult, [this] { return _lastCheckResult; });
  CloseHideableArea();
  OpenHideableArea("Actions");
  SimpleButton("Run Sanity check", [this] { StartRoutine(CheckRoutine()); });
  SimpleButton("Show VPN message", [core] {
    if (core) core->ShowVPNMessage();
  });
  CloseHideableArea();
}

Routine DebugVpnCheckScreen::CheckRoutine() {
  const Ref<CoreService> core = Core();
  if (!core) {
    _lastCheckResult = "CoreService null";
    co_return;
  }
  _lastCheckResult = "Running\u2026";
  co_await core->CheckVpnRoutine([this](bool passed, bool, bool) {
    _lastCheckResult = std::string("User valid: ") + BoolText(passed);
  });
}

// "User Debugger"

void UserDebugScreen::DrawScreen() {
  Toggle("Enable HT Override", DebuggerUtilities::IsHTOverrideEnabled(), [](bool on) {
    DebuggerUtilities::SetHTOverrideEnabled(on);
    if (!on) DebuggerUtilities::SetHTOverrideValue(false);
  });
  Toggle("Force HT User", DebuggerUtilities::GetHTOverrideValue(),
         [](bool on) { DebuggerUtilities::SetHTOverrideValue(on); });
}

// "Core Messages"

void CoreServiceMessageDebugScreen::DrawScreen() {
  const Ref<CoreService> core = Core();
  if (!core) return (void)AddLabel("Status", "CoreService not available");
  SimpleButton("Show VPN Message", [core] {
    if (core) core->ShowVPNMessage();
  });
  SimpleButton("Show User Not Valid", [core] {
    if (core) core->ShowMessageUserNotValid();
  });
}

}  // namespace BriskoSDK::Debugger
