#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TarsenSDK::Events::Game_Events {

/// A debug record of one call: where it came from, in which frame and with what value.
class StackTraceEntry {
 public:
  static StackTraceEntry Create();
  /// `valueText` is nothing for an absent value.
  static StackTraceEntry Create(std::optional<std::string> valueText);

  std::string ToString() const;
  int32_t GetHashCode() const { return _id; }
  bool operator==(const StackTraceEntry& other) const { return _id == other._id; }

 private:
  StackTraceEntry() = default;

  int32_t _id = 0;
  int64_t _frameCount = 0;
  std::string _stackTrace;
  std::optional<std::string> _value;
  bool _constructedWithValue = false;
};

}  // namespace TarsenSDK::Events::Game_Events

namespace TarsenSDK::Utils {

/// What authoring tools can ask for its recent calls. The running app records none.
class IStackTraceObject {
 public:
  using Entries = std::vector<Events::Game_Events::StackTraceEntry>;

  virtual ~IStackTraceObject() = default;

  const Entries& StackTraces() const { return _stackTraces; }
  void AddStackTrace() {}
  template <class T>
  void AddStackTrace(const T& /*value*/) {}

 private:
  Entries _stackTraces;
};

}  // namespace TarsenSDK::Utils
