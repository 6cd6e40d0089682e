/*
 * Tests how amounts become text and text becomes amounts, then how components show and animate
 * them. The later cases share a registry that holds one number, coin; setting it starts the
 * counters and the pulse wired to the registry. Time moves on just as the engine is stepped, so a
 * count can be read halfway.
 */
#include <gmock/gmock.h>

#include "shared/numbers/number_bar.h"
#include "shared/numbers/number_formatter.h"
#include "shared/numbers/number_pulsating.h"
#include "shared/numbers/number_test.h"
#include "support/test_engine.h"
#include "support/wiring.h"

using namespace hx;
using namespace GameShell;
using test::CreateWired;
using Formatter = GSUINumberFormatter;

namespace {

// Reaches the letter units, which go up by 1000 from pair to pair: aa is 10^15 and zz, 675 pairs
// on, 10^2040. AA follows at 10^2043, and ZZ is 10^4068. No unit comes after it, so 10^4073 is
// written as 100000ZZ.
BigInt TenTo(unsigned power) { return BigInt::Pow(10, power); }

TEST(NumberFormatter, WritesAmountsInEnglishAndGerman) {
  // Amounts of up to maxDigit digits are written whole, longer ones with a unit: 123456 is whole
  // at 10 and 123K at 5. 1000 stays whole even at 0. One decimal is rounded (12355 gives 12.4K),
  // two are cut off (1239 gives 1.23K). Rounding up does not move on to the next unit: 999999
  // gives 1000K.
  const struct {
    BigInt amount;
    int maxDigit;
    const char *english, *german;
  } kCases[] = {
      {0, 0, "0", "0"},
      {1000, 0, "1000", "1000"},
      {1000, 5, "1,000", "1.000"},
      {1001, 0, "1.00K", "1,00K"},
      {1239, 0, "1.23K", "1,23K"},
      {12345, 0, "12.3K", "12,3K"},
      {12355, 0, "12.4K", "12,4K"},
      {12345, 5, "12,345", "12.345"},
      {99999, 0, "100.0K", "100,0K"},
      {123456, 5, "123K", "123K"},
      {123456, 10, "123,456", "123.456"},
      {999999, 0, "1000K", "1000K"},
      {TenTo(6), 0, "1.00M", "1,00M"},
      {TenTo(8) * 15, 0, "1.50B", "1,50B"},
      {TenTo(15), 0, "1.00aa", "1,00aa"},
      {TenTo(2043) - 1, 0, "1000zz", "1000zz"},
      {TenTo(2043), 0, "1.00AA", "1,00AA"},
      {TenTo(4073), 0, "100000ZZ", "100000ZZ"},
      {-123456, 10, "-123,456", "-123.456"},
  };
  const Culture english = Culture::Named("en-US"), german = Culture::Named("de-DE");
  for (const auto& c : kCases) {
    EXPECT_EQ(Formatter::FormatNumber(c.amount, c.maxDigit, english), c.english);
    EXPECT_EQ(Formatter::FormatNumber(c.amount, c.maxDigit, german), c.german);
  }
}

TEST(NumberFormatter, ReadsAmountsExactly) {
  // A comma or a point starts the decimals, of which two count, so 1.234K is 1230. What is left
  // below 1 is dropped, and the x before the first digit is skipped.
  const std::pair<const char*, BigInt> kCases[] = {
      {"12.9", 12},         {"12.5K", 12500},
      {"0,29K", 290},       {"1.234K", 1230},
      {"x7M", 7000000},     {"2aa", TenTo(15) * 2},
      {"1ZZ", TenTo(4068)}, {"123456789012345678901", *BigInt::Parse("123456789012345678901")}};
  for (const auto& [text, amount] : kCases) {
    EXPECT_TRUE(Formatter::GetBigIntegerFromString(text) == amount) << text;
  }

  test::LogCapture log;
  for (const char* text : {"", "K", "5k", "5.", "1,5 K"}) {
    EXPECT_THROW(Formatter::GetBigIntegerFromString(text), FormatError) << text;
  }
  // The log gives the text with its comma turned into a point, then the number and the unit it was
  // split into; the space stays with the unit.
  EXPECT_TRUE(log.Has("Invalid number 1.5 K|1.5| K"));
}

class AnimatedNumbers : public testing::Test {
 protected:
  Label& AddCounter(const std::string& id) {
    Label& label = Object::Create("Counter").Add<Label>("unset");
    test::AddWired<NumberBar>(label.Owner(), [&](NumberBar& bar) {
      bar._numberHandler = label.Owner().Add<GSUINumberHandler>();
      bar._numberHandler->_numberManager = numbers;
      bar._numberHandler->_numberType = id;
      bar._textAmount = label;
      bar._preText = "+";
    });
    return label;
  }

  test::TestEngine engine;
  GSUINumberManager numbers;
  // Refers to an element inside numbers, which must therefore be declared first.
  Number& coin = numbers.resources.emplace_back("coin");
};

TEST_F(AnimatedNumbers, ACountRunsFromThePreviousAmountAndEndsExactly) {
  const Label& label = AddCounter("coin");
  engine.Wait(0.3);
  coin.Set(10000);
  EXPECT_EQ(label.Text(), "+0");
  engine.Frames(3);
  EXPECT_EQ(label.Text(), "+1,500");
  coin.Add(1);
  EXPECT_EQ(label.Text(), "+10,000") << "from the last target, not from what was on screen";
  // At the pace above, 15 percent in 3 frames, the new count stands at 10,000.15, shown as 10,000.
  // The first count, if still running, would overwrite that with a smaller amount.
  engine.Frames(3);
  EXPECT_EQ(label.Text(), "+10,000") << "the first count has stopped";
  engine.Wait(0.3);
  EXPECT_EQ(label.Text(), "+10,001");
}

TEST_F(AnimatedNumbers, AnUnknownIdShowsNothing) {
  const Label& label = AddCounter("gem");
  engine.Frames(2);
  EXPECT_EQ(label.Text(), "unset");
  EXPECT_TRUE(engine.log.Has("no number \"gem\""));
}

TEST_F(AnimatedNumbers, TheRegistryAnnouncesEverySetOnce) {
  int changes = 0;
  // Added before Init(), so the 3 below also says that Init() announces nothing.
  numbers.OnDataChanged.Add([&](GSUINumberManager&) { ++changes; });
  numbers.Init();
  Label& label = Object::Create("Amount").Add<Label>();
  auto& bench = CreateWired<NumberTest>([&](NumberTest& t) {
    t._numberManager = numbers;
    t._textAmount = label;
  });
  bench.Reset();
  bench.Add();
  bench.Double();
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(label.Text(), "55551111");
}

TEST_F(AnimatedNumbers, AChangeSwellsAndSettles) {
  const Object& object = CreateWired<NumberPulsating>([&](NumberPulsating& pulse) {
                           pulse._numberManager = numbers;
                           pulse._numberType = "coin";
                           pulse._animationTween = pulse.Owner().Add<BriskoSDK::AnimationTween>();
                         }).Owner();
  coin.Set(1);
  engine.Wait(0.55);
  EXPECT_NEAR(object.LocalScale().x, 1.15f, 0.01f);
  engine.Wait(0.8);
  EXPECT_EQ(object.LocalScale(), Vec3(1));
}

}  // namespace
