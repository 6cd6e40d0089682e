/*
 * Pins what typed variables count as a change, and how events, references, stored settings and UI
 * binders build on that. SetValue raises the listeners only when the value changes, and the
 * components hook on to a variable to hear of it. CreateWired fills a component's fields in its
 * callback before the component starts work, so a test prepares its variables first.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "engine/ui/toggle.h"
#include "studio/channels/triggers.h"
#include "studio/channels/variable_listeners.h"
#include "studio/channels/variable_pref_storage.h"
#include "support/test_engine.h"
#include "support/wiring.h"

using namespace hx;
using namespace TarsenSDK;
using test::CreateWired;
using testing::ElementsAre;

namespace {

class Variables : public testing::Test {
 protected:
  test::TestEngine engine;
};

// Counts how many of the sets raise the event. The variable starts at T's default value, so a
// first set equal to that, such as -0 for a float, raises nothing.
template <class T>
int CountRaises(std::initializer_list<T> sets) {
  BaseVariable<T> variable;
  int raises = 0;
  variable.AddListener([&] { ++raises; });
  for (const T& value : sets) variable.SetValue(value);
  return raises;
}

TEST_F(Variables, EachTypeHasItsOwnIdeaOfAChange) {
  EXPECT_EQ(CountRaises<float>({-0.0f, 0.5f, 0.5f}), 1);
  // For a float, a repeated NaN or infinity is a change again, so all four sets raise; a double,
  // like a Color, takes a repeated NaN as equal.
  EXPECT_EQ(CountRaises<float>({NAN, NAN, INFINITY, INFINITY}), 4);
  EXPECT_EQ(CountRaises<double>({NAN, NAN}), 1);
  EXPECT_EQ(CountRaises<Vec2>({{NAN, 0}, {NAN, 0}}), 2);
  EXPECT_EQ(CountRaises<Color>({{NAN, 0, 0, 1}, {NAN, 0, 0, 1}}), 1);
  EXPECT_EQ(CountRaises<std::string>({"a", "a", "A"}), 2);
  // Curves are compared by their content, scene values by the object pointed to, so two separate
  // SceneInfo objects are two changes.
  EXPECT_EQ(CountRaises<Curve>({Curve::Linear(), Curve::Linear()}), 1);
  EXPECT_EQ(CountRaises<SceneValue>({std::make_shared<TarsenSDK::SceneInfo>(),
                                     std::make_shared<TarsenSDK::SceneInfo>()}),
            2);
}

// Compares the declared type of _event exactly, so a variable whose event is a common base type or
// belongs to another type does not pass.
template <class Variable, class Event>
constexpr bool kRaises = std::is_same_v<decltype(Variable::_event), Event>;

TEST_F(Variables, EachRaisesTheEventNamedAfterIt) {
  static_assert(
      kRaises<BoolVariable, BoolEvent> && kRaises<CharVariable, CharEvent> &&
      kRaises<ByteVariable, ByteEvent> && kRaises<SByteVariable, SByteEvent> &&
      kRaises<ShortVariable, ShortEvent> && kRaises<UShortVariable, UShortEvent> &&
      kRaises<IntVariable, IntEvent> && kRaises<UIntVariable, UIntEvent> &&
      kRaises<LongVariable, LongEvent> && kRaises<ULongVariable, ULongEvent> &&
      kRaises<FloatVariable, FloatEvent> && kRaises<DoubleVariable, DoubleEvent> &&
      kRaises<StringVariable, StringEvent> && kRaises<Vector2Variable, Vector2Event> &&
      kRaises<Vector3Variable, Vector3Event> && kRaises<Vector4Variable, Vector4Event> &&
      kRaises<QuaternionVariable, QuaternionEvent> && kRaises<ColorVariable, ColorEvent> &&
      kRaises<Color32Variable, Color32Event> && kRaises<LayerMaskVariable, LayerMaskEvent> &&
      kRaises<SceneObjectVariable, SceneObjectEvent> && kRaises<ObjectVariable, ObjectEvent> &&
      kRaises<SpriteVariable, SpriteEvent> && kRaises<AudioClipVariable, AudioClipEvent> &&
      kRaises<AnimationCurveVariable, AnimationCurveEvent> &&
      kRaises<SceneVariable, SceneInfoEvent>);
  Vector3Variable position;
  Vector3Event& moved = position._event;
  std::vector<Vec3> seen;
  moved.AddListener([&](Vec3 value) { seen.push_back(value); });
  position.SetValue({1, 2, 3});
  position.SetValue({1, 2, 3});
  EXPECT_THAT(seen, ElementsAre(Vec3(1, 2, 3)));
}

TEST_F(Variables, ClampingTestsTheMinimumFirst) {
  struct Case {
    float min, max, set, stored;
  };
  // NaN is treated as below the minimum and becomes 2. In the last two cases the minimum is above
  // the maximum: 7 is below 10 and becomes 10, while 12 passes that test, exceeds 5 and becomes 5.
  for (const Case& c :
       {Case{0, 10, 15, 10}, {0, 10, -3, 0}, {2, 10, NAN, 2}, {10, 5, 7, 10}, {10, 5, 12, 5}}) {
    FloatVariable variable;
    variable._isClamped = true;
    variable._minClampedValue = c.min;
    variable._maxClampedValue = c.max;
    EXPECT_EQ(variable.SetValue(c.set), c.stored);
    EXPECT_EQ(variable.Value(), c.stored);
  }
  IntVariable unclamped;
  unclamped.SetValue(std::numeric_limits<int>::max());
  unclamped.Inc(1);
  EXPECT_EQ(unclamped.Value(), std::numeric_limits<int>::min());
}

TEST_F(Variables, AListenerMayWriteTheVariable) {
  IntVariable variable;
  std::vector<int> seen;
  variable.AddListener([&](int value) {
    seen.push_back(value);
    // The write raises the listener again from within: called with 9 it sets 5, called with 5 it
    // sets 5 again, which is no change and ends the chain. The limit of 10 stops the recursion if
    // equal values should ever raise, so the test fails instead of overflowing the stack.
    if (seen.size() < 10) variable.SetValue(std::min(value, 5));
  });
  variable.SetValue(3);
  EXPECT_THAT(seen, ElementsAre(3)) << "writing the same value back is no change";
  variable.SetValue(9);
  EXPECT_THAT(seen, ElementsAre(3, 9, 5));
  EXPECT_EQ(variable.Value(), 5) << "the listener's own set stands";
}

TEST_F(Variables, LoadingResetsToTheDefaultUnlessReadOnly) {
  for (const bool readOnly : {false, true}) {
    // The callback fills the fields before the load step, which then puts the default 3 over the
    // 1, or for the read-only variable logs the refusal and leaves the 1.
    const auto& lives =
        Assets::Shared<IntVariable>(readOnly ? "Fixed" : "Free", [&](IntVariable& v) {
          v._value = 1;
          v._defaultValue = 3;
          v._useDefaultValue = true;
          v._readOnly = readOnly;
        });
    EXPECT_EQ(lives.Value(), readOnly ? 1 : 3);
  }
  EXPECT_EQ(engine.log.Count("Tried to set value on Fixed, but value is readonly!"), 1);
}

TEST_F(Variables, TheUntypedViewRefusesOtherTypes) {
  IntVariable number;
  number.SetBaseValue(4);
  // A float is not converted to int, and an empty any is no value for a number: both throw and
  // leave the 4 in place. For an object variable, below, empty means null.
  EXPECT_THROW(number.SetBaseValue(4.5f), std::bad_any_cast);
  EXPECT_THROW(number.SetBaseValue({}), std::bad_any_cast);
  EXPECT_EQ(std::any_cast<int>(number.BaseValue()), 4);

  SceneObjectVariable target;
  target.SetValue(Object::Create("Ball"));
  EXPECT_EQ(target.ToString(), "Ball");
  target.SetBaseValue({});
  EXPECT_EQ(target.ToString(), "null");
  EXPECT_FALSE(target.BaseValue().has_value());
}

TEST_F(Variables, AReferenceUsesItsVariableWhileThatExistsAndItsConstantOtherwise) {
  References::IntReference reference(5);
  auto variable = std::make_unique<IntVariable>();
  reference.SetVariable(*variable);
  // Goes to the variable alone; the constant keeps its 5, which shows again once the variable is
  // destroyed.
  reference.SetValue(8);
  EXPECT_EQ(variable->Value(), 8);
  EXPECT_EQ(reference.ToString(), "8");

  variable.reset();
  EXPECT_EQ(reference.Value(), 5);
  EXPECT_FALSE(reference.IsValueDefined());
  reference.SetValue(3);
  EXPECT_EQ(reference.Value(), 3);
  EXPECT_TRUE(reference.IsValueDefined());
}

TEST_F(Variables, AStorageLoadsWithoutWritingAndThenWritesEachChange) {
  BoolVariable sound;
  sound._defaultValue = true;
  auto& storage = CreateWired<BoolVariablePrefStorage>([&](auto& s) {
    s._key = "sound";
    s._variable = sound;
  });
  EXPECT_TRUE(sound.Value());
  // Loading gave the variable its default but wrote nothing. The fallback of -1 below tells a
  // missing key from a stored false, which is 0.
  EXPECT_FALSE(Stored::Has("sound"));
  sound.SetValue(false);
  EXPECT_EQ(Stored::GetInt("sound", -1), 0);
  DestroyNow(storage.Owner());
  sound.SetValue(true);
  EXPECT_EQ(Stored::GetInt("sound", -1), 0);

  IntVariable level;
  auto& late = CreateWired<IntVariablePrefStorage>([&](auto& s) {
    s._key = "level";
    s._variable = level;
    s.initializeOnAwake = false;
  });
  // With initializeOnAwake off, Init does the loading, and 7 serves as the value for a key not yet
  // stored; the second Init changes nothing.
  late.Init(7);
  late.Init(9);
  EXPECT_EQ(level.Value(), 7);
}

TEST_F(Variables, AVariableListenerFiresTwiceAtFirstAndAlsoWhileDisabled) {
  StringVariable name;
  name.SetValue("a");
  std::string seen;
  auto& listener = CreateWired<StringVariableListener>([&](auto& l) {
    l._variable = name;
    l.onChanged.Bind([&](std::string value) { seen += value; });
  });
  engine.Frames(2);
  listener.SetEnabled(false);
  name.SetValue("b");
  // Two calls with "a" from the start, then one with "b" although the component is disabled.
  EXPECT_EQ(seen, "aab");
}

TEST_F(Variables, TheTextBinderFollowsOnlyWhileEnabled) {
  IntVariable count;
  count.SetValue(42);
  std::string shown;
  auto& binder = CreateWired<TextIntVariableUpdateListener>([&](auto& b) {
    b.variable = count;
    b.onUpdate.Bind([&](std::string text) { shown += text; });
  });
  count.SetValue(-3);
  binder.SetEnabled(false);
  count.SetValue(1);
  EXPECT_EQ(shown, "42-3");
}

TEST_F(Variables, AToggleAndItsVariableFollowEachOtherWithoutEcho) {
  BoolVariable flag;
  int raises = 0;
  flag.AddListener([&] { ++raises; });
  Toggle& toggle = Object::Create("Toggle").Add<Toggle>();
  CreateWired<BoolVariableToggle>([&](BoolVariableToggle& binder) {
    binder.variable = flag;
    binder.toggle = toggle;
    toggle.onValueChanged.Add(&binder, &BoolVariableToggle::OnToggle);
  });
  CreateWired<Actions::ActionToggleBoolVariable>([&](auto& a) { a.variable = flag; }).Flip();
  EXPECT_TRUE(toggle.IsOn());
  toggle.SetIsOn(false);
  EXPECT_FALSE(flag.Value());
  EXPECT_EQ(raises, 2);
}

TEST_F(Variables, ComponentsWithoutTheirVariableLogAndGoOn) {
  Object& object = Object::Create("Unwired");
  object.Add<StringVariablePrefStorage>();
  object.Add<BoolVariableListener>();
  object.Add<BoolVariableToggle>();
  object.Add<TextIntVariableUpdateListener>();
  object.Add<Actions::ActionToggleBoolVariable>().Flip();
  // Frames and DestroyNow take the components through start and teardown without a variable. Each
  // logs once, hence 5, and an exception caught on the way would fail the test through engine.log.
  engine.Frames();
  DestroyNow(object);
  EXPECT_EQ(engine.log.Count("variable is not set"), 5);
}

}  // namespace
