/*
 * Opens a panel from a script line without pressing a button. The panel supplies an empty record
 * of its own type, the line's JSON fills it, and the kit's open event carries it off. Unknown
 * names, unfit JSON and a panel that stays closed all end in a Failure.
 */
#include "drive/panels.h"

#include <fmt/core.h>

#include "base/record.h"
#include "content/kit/kit.h"
#include "drive/driver.h"
#include "engine/scene/find.h"
#include "sdk/ui/ui_manager.h"

namespace drive {

using namespace hx;
using namespace BriskoSDK;

void OpenPanelByName(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  const Json fields = arguments.AtEnd() ? Json(JsonObject{}) : arguments.JsonValue();
  const Ref<UIManager> manager = Find<UIManager>(Search::IncludeInactive);
  const Ref<UIPanel> panel = manager ? manager->GetPanelByName(name) : nullptr;
  if (!panel) throw Failure(fmt::format("there is no panel named \"{}\"", name));

  const PanelData record = panel->NewRecord();
  try {
    ReadJson(fields, *record, Strictness::Strict);
  } catch (const JsonError& error) {
    throw Failure(fmt::format("the panel's record cannot take that: {}", error.what()));
  }
  content::UiEvents().OpenPanel(record);
  // The manager needs no check here: without one, panel would be null and the command would have
  // failed above.
  const auto isOpen = [&] {
    for (const Ref<UIPanel>& open : manager->OpenedPanels()) {
      if (open && open->Owner().Name() == name) return true;
    }
    return false;
  };
  if (!driver.WaitUntil(isOpen, 1)) throw Failure("the panel did not open");
}

}  // namespace drive
