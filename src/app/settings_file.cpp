#include "app/settings_file.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "base/log.h"
#include "base/record.h"
#include "base/text.h"
#include "content/ads/advertising.h"
#include "engine/scene/assets.h"

namespace app {

using namespace hx;

namespace {

std::string_view KindOf(const Json& value) {
  if (value.IsBool()) return "true or false";
  if (value.IsInteger()) return "a whole number";
  if (value.IsReal()) return "a number";
  if (value.IsText()) return "a text";
  if (value.IsArray()) return "a list";
  return value.IsObject() ? "an object" : "null";
}

/// A whole number too large for any integer, which the parser keeps as a real.
bool IsBeyondWholeNumbers(const Json& value) {
  if (!value.IsReal()) return false;
  const double real = value.AsDouble();
  return std::trunc(real) == real && std::abs(real) >= 0x1p63;
}

/// Remote values may be anything, and the other two sections are checked by their own records.
bool IsOpenSection(std::string_view path) {
  return path == "/remoteConfig" || path == "/standins" || path == "/backend";
}

void CheckShape(const Json& value, const Json& model, const std::string& path) {
  if (model.IsInteger() && IsBeyondWholeNumbers(value)) {
    throw JsonError(fmt::format("{}: the number is out of range", path));
  }
  if (KindOf(value) != KindOf(model) && !(model.IsReal() && value.IsInteger())) {
    throw JsonError(fmt::format("{}: must be {}", path.empty() ? "/" : path, KindOf(model)));
  }
  // What the shipped file holds as a count, delay or size, never below zero, stays so.
  if (model.IsNumber() && model.AsDouble() >= 0 && value.AsDouble() < 0) {
    throw JsonError(fmt::format("{}: must not be negative", path));
  }
  // A text is handed on as a C string, which would end there.
  if (value.IsText() && value.AsText().find('\0') != std::string::npos) {
    throw JsonError(fmt::format("{}: must not hold a NUL character", path));
  }
  if (value.IsArray() && !model.AsArray().empty()) {
    for (size_t i = 0; i < value.AsArray().size(); ++i) {
      CheckShape(value.AsArray()[i], model.AsArray().front(), fmt::format("{}/{}", path, i));
    }
  }
  if (!value.IsObject() || IsOpenSection(path)) return;
  for (const auto& [name, member] : value.AsObject()) {
    const Json* modelMember = model.Find(name);
    if (!modelMember) throw JsonError(fmt::format("{}/{}: there is no such setting", path, name));
    CheckShape(member, *modelMember, path + "/" + name);
  }
}

/// Holds each member to the range of the type that reads it, which the kinds alone do not show.
void CheckRanges(const Json& settings) {
  content::CheckAdvertisingSettings(settings);
  if (const Json* versionCode = settings.FindAt("/app/versionCode")) {
    int32_t read = 0;
    try {
      ReadJson(*versionCode, read, Strictness::Strict);
    } catch (const JsonError& error) {
      throw JsonError(fmt::format("/app/versionCode: {}", error.what()));
    }
  }
}

Json ReadJsonFile(const std::string& path) {
  std::ifstream stream(path);
  std::ostringstream text;
  if (!(text << stream.rdbuf())) throw JsonError("cannot be read, or is empty");
  try {
    return Json::Parse(text.str());
  } catch (const JsonError& error) {
    // The parser quotes what it last read, which may be a secret.
    const std::string_view message = error.what();
    throw JsonError(std::string(message.substr(0, message.find("; last read"))));
  }
}

template <class Visit>
void ForEachText(Json& value, const Visit& visit) {
  if (value.IsText()) visit(value);
  if (value.IsArray()) {
    for (Json& item : value.AsArray()) ForEachText(item, visit);
  }
  if (value.IsObject()) {
    for (auto& [name, member] : value.AsObject()) ForEachText(member, visit);
  }
}

}  // namespace

SettingsFile LoadSettings(const std::string& configPath) {
  SettingsFile settings{.path = Assets::FilePath("settings.json")};
  try {
    settings.values = ReadJsonFile(settings.path);
    if (configPath.empty()) return settings;
    settings.path = configPath;
    const Json config = ReadJsonFile(configPath);
    CheckShape(config, settings.values, "");
    settings.values.Merge(config);
    CheckRanges(settings.values);
    return settings;
  } catch (const JsonError& error) {
    throw SettingsError(fmt::format("{}: {}", settings.path, error.what()));
  }
}

Json WithSetting(const Json& settings, const std::string& pointer, Json value) {
  Json changed = settings;
  changed.SetAt(pointer, std::move(value));
  CheckShape(changed, settings, "");
  return changed;
}

Json WithLoopbackAddress(Json settings, int port) {
  const std::string address = fmt::format("127.0.0.1:{}", port);
  ForEachText(settings,
              [&](Json& text) { text = ReplaceAll(text.AsText(), "{loopback}", address); });
  return settings;
}

void HideSecrets(const Json& settings) {
  Json secrets = JsonArray{settings["secrets"], settings["backend"]["authPassword"],
                           settings["backend"]["analyticsToken"]};
  ForEachText(secrets, [](const Json& secret) { Log::HideSecret(secret.AsText()); });
}

}  // namespace app
