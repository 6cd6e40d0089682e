#include "drive/dump.h"

#include "drive/driver.h"
#include "engine/scene/find.h"
#include "engine/storage/stored.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "sdk/ui/ui_panel.h"

namespace drive {

using namespace hx;

namespace {

JsonArray Texts() {
  JsonArray texts;
  for (const VisibleLabel& label : VisibleLabels()) texts.emplace_back(label.text);
  return texts;
}

/// The kit's open panels, then what the stand-ins draw over the app.
JsonArray Panels() {
  JsonArray names;
  for (const auto& panel : FindAll<BriskoSDK::UIPanel>()) names.emplace_back(panel->Owner().Name());
  for (const Object* root : RootObjects()) {
    // An inactive overlay, or one without a canvas of its own, is not listed.
    if (root->IsOverlay() && root->IsActive() && root->Get<Canvas>())
      names.emplace_back(root->Name());
  }
  return names;
}

}  // namespace

Json DumpSection(Driver& driver, std::string_view name) {
  if (name == "texts") return Texts();
  if (name == "panels") return Panels();
  if (name == "stored") return Stored::All();
  if (name == "calls") return driver.App().StandIns().Calls();
  if (name == "requests") return driver.App().Backend().Requests();
  if (name == "errors" || name == "log") return driver.LogLines(name == "errors");
  throw Failure("the sections are texts, panels, stored, calls, requests, errors and log");
}

Json Dump(Driver& driver) {
  Json dump;
  // Each name must be one that DumpSection knows, or the whole dump throws.
  for (const char* name : {"texts", "panels", "stored", "calls", "requests", "errors"}) {
    dump.Set(name, DumpSection(driver, name));
  }
  return dump;
}

}  // namespace drive
