#pragma once

#include "platform/device.h"
#include "standin/common/stand_in.h"

namespace standin {

struct DeviceOptions {
  /// Shares of the screen's width or height.
  struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    void Fields(hx::FieldList& field) {
      field("left", left)("right", right)("top", top)("bottom", bottom);
    }
  };

  /// "android" or "ios".
  std::string system = "android";
  std::optional<int> apiLevel = 33;
  std::string name = "Desktop phone";
  std::string model = "Helix Virtual Phone";
  std::string manufacturer = "Generic";
  /// A tag such as "de-DE", which gives the language, the region and the number formats. When
  /// absent it is the desktop's, and "en-US" in a headless run.
  std::optional<std::string> locale;
  /// The desktop's zone when absent.
  std::optional<int> utcOffsetMinutes;
  Insets safeArea;
  /// The data folder's real free space when absent; unreadable when negative.
  std::optional<int64_t> freeBytes;

  void Fields(hx::FieldList& field) {
    field("system", system)("apiLevel", apiLevel)("name", name)("model", model);
    field("manufacturer", manufacturer)("locale", locale)("utcOffsetMinutes", utcOffsetMinutes);
    field("safeArea", safeArea)("freeBytes", freeBytes);
  }
  void Check() const;
};

/// The desktop, presenting itself as a phone. Also sets the culture, time zone and safe area.
class Device final : public StandInWith<DeviceOptions>, public platform::Device {
 public:
  const platform::DeviceFacts& Facts() const override { return _facts; }
  std::optional<platform::StorageSpace> Storage() const override;
  std::optional<platform::StorageSpace> StorageAt(const std::string& folder) const override;
  int64_t HeapBytes() const override;

 private:
  void OnStart() override;
  void OnConfigured() override;

  platform::DeviceFacts _facts;
};

}  // namespace standin
