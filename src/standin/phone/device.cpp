/*
 * Presents the desktop as a phone by filling in `_facts`. `OnStart` sets what does not depend on
 * the options, including an id kept in the saved state, and `OnConfigured` derives the rest from
 * them. `OnConfigured` also changes state shared by the whole process: the current culture, the
 * wall clock's offset and the screen's insets. Storage and heap figures are not cached but
 * measured at each call.
 */
#include "standin/phone/device.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include "base/clock.h"
#include "base/culture.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/render/screen.h"

namespace standin {

using namespace hx;

namespace {

constexpr std::string_view kFallbackLocale = "en-US";

std::string DesktopLocale() {
  // The first variable that is set and not empty decides, in the order of precedence that POSIX
  // gives them.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view name = value;
    // Cuts off the encoding and modifier and turns the rest into a tag: "de_DE.UTF-8" becomes
    // "de-DE".
    const std::string tag = ReplaceAll(name.substr(0, name.find_first_of(".@")), "_", "-");
    // "C" and "POSIX" name no language. They end the search with the fallback, so a lower-ranking
    // variable does not override them.
    if (tag != "C" && tag != "POSIX") return tag;
    break;
  }
  return std::string(kFallbackLocale);
}

// Takes the last part as the region if it has two characters: "de-DE" gives "DE" and "zh-Hant-TW"
// gives "TW", while "de" and "es-419" give an empty region.
std::string RegionOf(const std::string& locale) {
  const std::vector<std::string> parts = Split(locale, '-');
  return parts.size() > 1 && parts.back().size() == 2 ? ToUpperAscii(parts.back()) : "";
}

std::string ReadProcessorName() {
  std::ifstream info("/proc/cpuinfo");
  for (std::string line; std::getline(info, line);) {
    if (line.starts_with("model name")) return std::string(Trim(line.substr(line.find(':') + 1)));
  }
  return "Unknown";
}

/// Read once: the system writes the whole file out anew at every read, and the processor stays.
const std::string& ProcessorName() {
  static const std::string name = ReadProcessorName();
  return name;
}

}  // namespace

void DeviceOptions::Check() const {
  constexpr int kWidestOffset = 14 * 60;
  RequireOneOf("system", system, {"android", "ios"});
  RequireAtLeast("apiLevel", apiLevel, 1);
  // An absent offset is checked as 0 and so passes; the limit is 840 minutes either way.
  if (const int offset = utcOffsetMinutes.value_or(0);
      offset < -kWidestOffset || offset > kWidestOffset) {
    throw JsonError(fmt::format("utcOffsetMinutes: must lie between -{0} and {0}", kWidestOffset));
  }
  for (const float inset : {safeArea.left, safeArea.right, safeArea.top, safeArea.bottom}) {
    // Written as a negation so that NaN, for which every comparison is false, is refused as well.
    // With each side below 0.5, two opposite insets cannot use up the screen.
    if (!(inset >= 0 && inset < 0.5f)) {
      throw JsonError("safeArea: each side is a share of the screen, from 0 to below 0.5");
    }
  }
}

void Device::OnStart() {
  Json state = LoadState();
  // Makes the id just once per saved state, so that later runs report the same one. A state
  // without a text there is replaced as a whole.
  if (!state["uniqueId"].IsText()) {
    state = JsonObject{{"uniqueId", ReplaceAll(NewGuid(), "-", "")}};
    SaveState(state);
  }
  _facts.uniqueId = state["uniqueId"].AsText();
  _facts.type = "Handheld";
  _facts.processor = ProcessorName();
  _facts.processorCount = static_cast<int>(std::thread::hardware_concurrency());
  // The product is formed before the shift, which turns bytes into mebibytes: 4,194,304 pages of
  // 4,096 bytes give 16,384.
  _facts.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
  _facts.graphicsDevice = Around().isHeadless ? "None" : Around().desktop.graphicsDevice;
  _facts.graphicsInterface = "OpenGLES3";
}

void Device::OnConfigured() {
  const bool isIos = options.system == "ios";
  _facts.system = isIos ? platform::OperatingSystem::Ios : platform::OperatingSystem::Android;
  // An API level exists only on Android. With 33 the description below becomes "Android OS 13 /
  // API-33 (desktop)".
  _facts.apiLevel = isIos ? std::nullopt : options.apiLevel;
  _facts.systemDescription = isIos ? "iOS 17.0" : "Android OS 13";
  if (_facts.apiLevel)
    _facts.systemDescription += fmt::format(" / API-{} (desktop)", *_facts.apiLevel);
  _facts.name = options.name;
  _facts.model = options.model;
  _facts.manufacturer = options.manufacturer;

  _facts.locale =
      options.locale.value_or(Around().isHeadless ? std::string(kFallbackLocale) : DesktopLocale());
  _facts.region = RegionOf(_facts.locale);
  _facts.language = platform::LanguageOfLocale(_facts.locale);
  Culture::SetCurrent(Culture::Named(_facts.locale));

  // Passed on even when empty, so that an offset from an earlier configuration does not linger.
  std::optional<TimeSpan> offset;
  if (options.utcOffsetMinutes) offset = TimeSpan::FromMinutes(*options.utcOffsetMinutes);
  WallClock::SetLocalOffset(offset);

  const auto& [left, right, top, bottom] = options.safeArea;
  Screen::Current().insets = {left, right, top, bottom};
}

std::optional<platform::StorageSpace> Device::Storage() const {
  return StorageAt(Around().dataFolder);
}

std::optional<platform::StorageSpace> Device::StorageAt(const std::string& folder) const {
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(folder, error);
  const int64_t available = options.freeBytes.value_or(static_cast<int64_t>(space.available));
  // A folder that cannot be read gives nothing, even when `freeBytes` is set. A negative
  // `freeBytes` produces the same result on purpose.
  if (error || available < 0) return std::nullopt;
  return platform::StorageSpace{available,
                                std::max(available, static_cast<int64_t>(space.capacity))};
}

int64_t Device::HeapBytes() const {
  const struct mallinfo2 heap = mallinfo2();
  // glibc counts blocks that it maps directly from the system apart from those in its arenas, so
  // both are added.
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

}  // namespace standin
