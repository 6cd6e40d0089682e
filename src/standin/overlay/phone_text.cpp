/*
 * Looks up one of the phone's texts by key, picks the language and fills in the placeholders. The
 * parsed table is kept in the engine's `PhoneTexts`, so the first call reads the asset and later
 * calls reuse it.
 */
#include "standin/overlay/phone_text.h"

#include <stdexcept>

#include "base/json.h"
#include "base/text.h"
#include "engine/scene/assets.h"
#include "engine/scene/engine.h"
#include "platform/device.h"
#include "platform/services.h"

namespace standin {

using namespace hx;

namespace {

constexpr std::string_view kTable = "text/phone.json";
constexpr std::string_view kFallback = "en";

struct PhoneTexts {
  Json table;
};

const Json& Table() {
  PhoneTexts& texts = Engine::Use<PhoneTexts>();
  // A null table means that nothing has been parsed yet, so a missing file throws at the first
  // text asked for.
  if (texts.table.IsNull()) {
    const std::optional<std::string> file = Assets::ReadFile(kTable);
    if (!file) throw std::runtime_error(std::string(kTable) + " is missing");
    texts.table = Json::Parse(*file);
  }
  return texts.table;
}

}  // namespace

std::string PhoneText(std::string_view key,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> fill) {
  const Json* entry = Table().Find(key);
  if (!entry) throw std::logic_error("The phone has no text " + std::string(key));
  const platform::Device* device = platform::Find<platform::Device>();
  const std::string_view language =
      platform::LanguageTag(device ? device->Facts().language : platform::LanguageCode::English);
  const Json* text = entry->Find(language);
  std::string filled = (text ? *text : (*entry)[kFallback]).AsText();
  // The pairs apply in order to the text filled so far, so a value that itself contains a later
  // pair's `{name}` has that replaced too.
  for (const auto& [name, value] : fill) {
    filled = ReplaceAll(filled, "{" + std::string(name) + "}", value);
  }
  return filled;
}

}  // namespace standin
