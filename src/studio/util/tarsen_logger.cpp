/*
 * Puts the kit's prefix before each message and hands it to the engine's log. The static methods
 * choose a level and go through the two WriteLine overloads; ModuleLogger adds its name and calls
 * the static methods. Exceptions take a path of their own, without prefix.
 */
#include "studio/util/tarsen_logger.h"

#include "base/log.h"
#include "base/type_name.h"

namespace TarsenSDK::Utils {
namespace {

using hx::Log::Level;

void WriteLine(Level level, std::string_view message) {
  // The message is an argument, not the format string, so braces in it are not read as
  // placeholders.
  hx::Log::Write(level, fmt::format("[TarsenSDK] {}", message));
}

void WriteLine(Level level, std::string_view module, std::string_view message) {
  hx::Log::Write(level, fmt::format("[TarsenSDK][{}] {}", module, message));
}

}  // namespace

void TarsenLogger::Log(std::string_view message) { WriteLine(Level::Info, message); }
void TarsenLogger::LogWarning(std::string_view message) { WriteLine(Level::Warning, message); }
void TarsenLogger::LogError(std::string_view message) { WriteLine(Level::Error, message); }

void TarsenLogger::Log(std::string_view module, std::string_view message) {
  WriteLine(Level::Info, module, message);
}

void TarsenLogger::LogWarning(std::string_view module, std::string_view message) {
  WriteLine(Level::Warning, module, message);
}

void TarsenLogger::LogError(std::string_view module, std::string_view message) {
  WriteLine(Level::Error, module, message);
}

void TarsenLogger::LogException(const std::exception& exception) {
  // For a polymorphic reference typeid gives the thrown object's own type, not std::exception.
  hx::Log::Error("{}: {}", hx::TypeName(typeid(exception)), exception.what());
}

void ModuleLogger::LogWarning(std::string_view message) const {
  TarsenLogger::LogWarning(moduleName, message);
}

void ModuleLogger::LogError(std::string_view message) const {
  TarsenLogger::LogError(moduleName, message);
}

void ModuleLogger::LogException(const std::exception& exception) const {
  // The module name is dropped here: exception lines carry only the type and the text.
  TarsenLogger::LogException(exception);
}

}  // namespace TarsenSDK::Utils
