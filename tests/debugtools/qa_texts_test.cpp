/*
 * Checks the texts that debug screens show about ad slots, failure counts, experiment presets and
 * remote config keys. The ad test fills its record by hand, while the key list comes from the live
 * remote config service, so that test runs the app until its services are up before it feeds
 * variables in.
 */
#include <gmock/gmock.h>

#include "debugtools/screens/ad_screens.h"
#include "debugtools/screens/feature_screens.h"
#include "sdk/core/brisko_meta.h"
#include "support/test_app.h"
#include "support/test_engine.h"

using namespace hx;

namespace BriskoSDK::Debugger::test {
namespace {

TEST(AdQaTexts, DescribeEachWaterfallSlot) {
  hx::test::TestEngine engine;  // no mediation: nothing reports itself ready
  DynamicAdLoader::DebugInfo info;
  info.AdUnitIds = {"high", "medium"};
  info.ReadyAdUnitId = "medium";
  info.StatusMap.Set("medium", AdUnitLoadStatus::Loaded);
  info.FailureCountMap.Set("high", 3);

  // The first unit has no entry in StatusMap and reads NotLoaded; an index outside the two units
  // gives a dash.
  EXPECT_EQ(SlotText(&info, 0, false), "high | NotLoaded");
  EXPECT_EQ(SlotText(&info, 1, false), "medium | Loaded (not ready)");
  EXPECT_EQ(SlotText(&info, 2, false), "\u2014");
  EXPECT_EQ(SlotText(&info, -1, true), "\u2014");
  EXPECT_EQ(SlotText(nullptr, 0, true), "\u2014");
  // Slots count from 1, and a unit without a recorded failure shows 0.
  EXPECT_EQ(FailCountText(&info), "#1:3 #2:0");
  EXPECT_EQ(FailCountText(nullptr), "N/A");
  info.AdUnitIds.clear();
  EXPECT_EQ(FailCountText(&info), "N/A");
}

TEST(ExperimentQa, BuildsTheSamplePresetAsNestedTexts) {
  const Json preset = Json::Parse(DebugMetaExperimentScreen::BuildSamplePreset(
      "default", DebugMetaExperimentScreen::DefaultExperimentValuesJson));
  // The experiment is a text inside the preset, so it takes a second parse, and its values are
  // again a text inside that.
  const Json inner = Json::Parse(preset["sdk_meta_test_experiment"].AsText());
  EXPECT_EQ(inner["experimentGroup"], Json("default"));
  EXPECT_EQ(inner["experimentValues"].AsText(),
            R"({"IsExperiment":true,"IsTopUIEnabled":false,"IsWidgetEnabled":false})");
}

TEST(ExperimentQa, ListsTwelveMetaKeysAndCountsTheRest) {
  hx::test::TestApp app;
  app.Run("expect calls sdk_all_services_initialized");
  std::vector<RemoteVariable> variables{{"other", Json("x")}, {"sdk_meta_number", Json(1)}};
  // Thirteen text values against twelve listed: 0 to 11 appear and one is left over. The numeric
  // sdk_meta_number is not counted either, or the rest would be 2.
  for (int i = 0; i < 13; ++i) variables.push_back({"sdk_meta_" + std::to_string(i), Json("{}")});
  BriskoMeta::Existing()->remoteConfigService->InitGameVariables(variables);
  const std::string listed = DebugMetaExperimentScreen::ListMetaKeys();
  EXPECT_THAT(listed, testing::StartsWith("sdk_meta_0\nsdk_meta_1\n"));
  EXPECT_THAT(listed, testing::EndsWith("sdk_meta_11\n\u2026 +1 more"));
  EXPECT_THAT(listed, testing::Not(testing::HasSubstr("sdk_meta_number")));
}

}  // namespace
}  // namespace BriskoSDK::Debugger::test
