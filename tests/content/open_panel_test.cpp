/*
 * Opens the kit's panels by name through the script's open command, and checks that their records
 * are supplied and that JSON for a record is either applied or refused.
 */
#include <gmock/gmock.h>

#include "engine/scene/find.h"
#include "sdk/ui/ui_manager.h"
#include "support/test_app.h"

namespace {

using namespace hx;
using namespace BriskoSDK;
using hx::test::TestApp;

TEST(OpenPanel, EveryPanelOfTheKitOpensByNameWithTheRecordThatItExpects) {
  TestApp app;
  app.Run("until 'TAP TO PLAY' 30");
  UIManager& manager = *Find<UIManager>(Search::IncludeInactive);
  std::vector<std::string> names;
  for (const Object* child : manager._panelContainer->Children()) {
    if (child->Get<UIPanel>()) names.push_back(child->Name());
  }
  // Without this floor an empty list would let the loop below pass without opening a panel.
  ASSERT_GT(names.size(), 10u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    app.Run("open " + name);
    manager.CloseAllPanels();
    app.Wait(0.5);
  }
  EXPECT_FALSE(app.log.Has("needs a")) << "a builder left out the record of its panel";
}

TEST(OpenPanel, FillsTheRecordFromJsonAndRefusesWhatItCannotTake) {
  TestApp app;
  app.Run("until 'TAP TO PLAY' 30");
  // In order: an unknown panel, a misspelt field, an array where text belongs, and a panelName
  // that contradicts the panel being opened.
  for (const char* line :
       {"open PanelNone", R"(open PanelTest {"titel": "Hi"})", R"(open PanelTest {"title": [1]})",
        R"(open PanelTest {"panelName": "PanelNoInternet"})"}) {
    EXPECT_THROW(app.Run(line), drive::Failure) << line;
  }
  app.Run(R"(expect-none panels PanelTest
             open PanelTest {"title": "Hi there"}
             until "Hi there")");
}

}  // namespace
