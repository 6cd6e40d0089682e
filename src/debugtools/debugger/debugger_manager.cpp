#include "debugtools/debugger/debugger_manager.h"

#include "base/clock.h"
#include "studio/util/run_state.h"

namespace BriskoSDK::Debugger {

hx::Event<const BKLogMessage&>& DebuggerManager::OnLogMessageReceived() {
  return TarsenSDK::Utils::RunState<hx::Event<const BKLogMessage&>>::Get();
}

void DebuggerManager::SubscribeToLogMessage(const std::string& logString,
                                            const std::string& stackTrace, hx::Log::Level type) {
  const std::string stamp = hx::WallClock::LocalNow().Format("yyyy-MM-dd HH:mm:ss");
  OnLogMessageReceived().Raise({stamp, logString, stackTrace, type});
}

}  // namespace BriskoSDK::Debugger
