/*
 * Tests the debugger's widgets as a screen builds them: toggles, sliders, labels, foldable areas
 * and override fields. The fixture registers the widget templates with the factory and then adds a
 * screen, whose calls create widgets and return references to them. Each widget is filled from an
 * input record made for its kind, and a record of another kind is refused with a log line.
 */
#include <gmock/gmock.h>

#include "content/debug/debug_widgets.h"
#include "debugtools/debugger/debug_screen.h"
#include "engine/scene/object.h"
#include "support/test_engine.h"

using namespace hx;

namespace BriskoSDK::Debugger::test {
namespace {

// A widget that the registered templates do not cover. The factory's message quotes kClassName.
class UnknownWidget final : public Widget {
 public:
  static constexpr const char* kClassName = "BriskoSDK.Debugger.UnknownWidget";
  void Initialize(const InputPtr&) override {}
};

/// A screen on an empty engine, with the game's widget templates.
struct WidgetFixture {
  // The templates have to be registered before the screen makes its first widget, since widgets
  // are copies of them.
  WidgetFixture() {
    Build([this] {
      WidgetFactory::Initialize(content::DebugWidgetTemplates());
      container = &Object::Create("Screen");
      screen = &container->Add<DebugScreen>();
    });
  }
  // As a member it is built before the constructor's body runs, which already creates objects on
  // it.
  hx::test::TestEngine engine;
  Object* container = nullptr;
  DebugScreen* screen = nullptr;
};

TEST(Widgets, ATappedToggleReportsItsNewValue) {
  WidgetFixture world;
  std::vector<bool> changes;
  // The starting value is not reported, only changes are: two taps on a toggle that is on give
  // false, then true.
  const Ref<ToggleWidget> toggle =
      world.screen->Toggle("Switch", true, [&](bool on) { changes.push_back(on); });
  ASSERT_TRUE(toggle);
  EXPECT_TRUE(toggle->Value());
  toggle->Toggle();
  toggle->Toggle();
  EXPECT_THAT(changes, testing::ElementsAre(false, true));
}

TEST(Widgets, AWholeNumberSliderRoundsHalvesToEven) {
  WidgetFixture world;
  // Rounding halves away from zero would show 3 and -3 for the first and third value. The 2.4 is
  // the plain case without a half.
  for (const auto& [value, shown] :
       std::vector<std::pair<float, float>>{{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.4f, 2}}) {
    const Ref<SliderWidget> slider = world.screen->Slider("Level", value, -10, 10, true, {});
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->slider->Value(), shown) << value;
  }
}

TEST(Widgets, AFoldedAreaShowsItsChildrenOnlyWhenUnfolded) {
  WidgetFixture world;
  world.screen->OpenHideableArea("Outer");
  const Ref<LabelWidget> label = world.screen->AddLabel("Inside", "1");
  world.screen->OpenHideableArea("Inner");  // nests in the open one
  world.screen->CloseHideableArea();
  // The inner area is itself hidden by the folded outer one, so a search without inactive objects
  // would miss it. The outer area comes first in the result.
  const auto areas = world.container->GetAllInChildren<HideableArea>(Search::IncludeInactive);
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_FALSE(label->Owner().IsActiveSelf());
  EXPECT_FALSE(areas[1]->Owner().IsActiveSelf());
  // One toggle shows both the label and the nested area, since both are children of the outer one.
  areas[0]->Toggle();
  EXPECT_TRUE(label->Owner().IsActiveSelf());
  EXPECT_TRUE(areas[1]->Owner().IsActiveSelf());
}

TEST(Widgets, AnOverrideFieldEditsOnlyWhileOverridden) {
  WidgetFixture world;
  const Ref<OverrideFieldWidget> field =
      Instantiate(content::OverrideFieldTemplate(), {.parent = *world.container})
          .Get<OverrideFieldWidget>();
  auto data = std::make_shared<OverrideFieldWidget::OverrideFieldInputData>();
  // The record says "overridden" but carries no override value, so the field shows a dash at
  // first, not the configured 56, and accepts typing.
  data->key = "MetaService.topUIHeight";
  data->configValue = "56";
  data->isOverridden = true;
  field->Initialize(data);
  EXPECT_EQ(field->Value(), "\u2014");
  EXPECT_FALSE(field->valueInput->readOnly);
  // Switching the override off brings back the configured value and locks the input.
  field->toggle->Toggle();
  EXPECT_EQ(field->Value(), "56");
  EXPECT_TRUE(field->valueInput->readOnly);
}

TEST(Widgets, ARecordOfAnotherKindIsRefusedAndAMissingTemplateMakesNothing) {
  WidgetFixture world;
  const Ref<LabelWidget> label = world.screen->AddLabel("Title", "value");
  // The spacer's record is refused before anything is changed, so the label still shows its
  // earlier value.
  label->Initialize(std::make_shared<SpacerWidget::SpacerInputData>(3));
  EXPECT_TRUE(world.engine.log.Has(
      "[DEBUGGER]: Invalid input data for LabelWidget. Expected LabelInputData."));
  EXPECT_EQ(label->ValueText(), "value");

  const Ref<SliderWidget> slider = world.screen->Slider("S", 0, 0, 1, false, {});
  // A null record takes the same way out as a wrong one: it is logged and not dereferenced.
  slider->Initialize(nullptr);
  EXPECT_TRUE(world.engine.log.Has("Expected SliderInputData. Got "));
  EXPECT_FALSE(WidgetFactory::InstantiateWidget<UnknownWidget>(*world.container));
  EXPECT_TRUE(
      world.engine.log.Has("Widget template not found for type: BriskoSDK.Debugger.UnknownWidget"));
}

}  // namespace
}  // namespace BriskoSDK::Debugger::test
