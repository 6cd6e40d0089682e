#include "debugtools/debugger/debugger_utilities.h"

#include "base/log.h"
#include "platform/clipboard.h"
#include "platform/services.h"

namespace BriskoSDK::Debugger {

void DebuggerUtilities::Log(std::string_view message, LogType type) {
  const std::string line = "[DEBUGGER]: " + std::string(message);
  switch (type) {
    case LogType::Error: return hx::Log::Write(hx::Log::Level::Error, line);
    case LogType::Warning: return hx::Log::Write(hx::Log::Level::Warning, line);
    default: return hx::Log::Write(hx::Log::Level::Info, line);
  }
}

void DebuggerUtilities::CopyToClipboard(const std::string& text) {
  platform::Get<platform::Clipboard>().SetText(text);
}

}  // namespace BriskoSDK::Debugger
