#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace TarsenSDK::Utils {

/// One module's log. Only its warnings, errors and exceptions are written.
class ModuleLogger {
 public:
  explicit ModuleLogger(std::string name) : moduleName(std::move(name)) {}

  void Log(std::string_view /*message*/) const {}
  void LogWarning(std::string_view message) const;
  void LogError(std::string_view message) const;
  void LogException(const std::exception& exception) const;

 private:
  std::string moduleName;
};

/// The studio kit's log: "[TarsenSDK] message", or "[TarsenSDK][Module] message".
class TarsenLogger {
 public:
  static void Log(std::string_view message);
  static void Log(std::string_view module, std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogWarning(std::string_view module, std::string_view message);
  static void LogError(std::string_view message);
  static void LogError(std::string_view module, std::string_view message);
  /// Without the prefix.
  static void LogException(const std::exception& exception);

  static ModuleLogger ForModule(std::string module) { return ModuleLogger(std::move(module)); }
};

}  // namespace TarsenSDK::Utils
