#include "debugtools/debugger/frame_screens.h"

#include "debugtools/debugger/debugger_utilities.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

void AddScreenButtons(DebugScreen& owner, const std::vector<Ref<DebugScreen>>& screens,
                      const Callback<void(DebugScreen&)>& onClick) {
  for (const Ref<DebugScreen>& screen : screens) {
    if (!screen) continue;
    owner.SimpleButton(screen->ScreenName(), [screen, onClick] {
      if (screen && onClick) onClick(*screen);
    });
  }
}

}  // namespace

void DebugHomeScreen::Initialize(const InputPtr& data) {
  _data = std::dynamic_pointer_cast<HomeInputData>(data);
  if (!_data) {
    DebuggerUtilities::Log(
        "Invalid input data for DebugHomeScreen. Expected HomeInputData. Got " + NameOf(data),
        DebuggerUtilities::LogType::Error);
  }
  DebugScreen::Initialize(data);
}

void DebugHomeScreen::DrawScreen() {
  if (_data) AddScreenButtons(*this, _data->screens, _data->onButtonClicked);
}

void DebugSdkQaScreen::Initialize(const InputPtr& data) {
  _data = std::dynamic_pointer_cast<SdkQaInputData>(data);
  if (!_data) {
    DebuggerUtilities::Log(
        "Invalid input data for DebugSdkQaScreen. Expected SdkQaInputData. Got " + NameOf(data),
        DebuggerUtilities::LogType::Error);
  }
  DebugScreen::Initialize(data);
}

void DebugSdkQaScreen::DrawScreen() {
  if (_data) AddScreenButtons(*this, _data->subScreens, _data->onItemClicked);
}

}  // namespace BriskoSDK::Debugger
