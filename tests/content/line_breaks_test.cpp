#include <gtest/gtest.h>

#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/text/text_block.h"
#include "support/test_app.h"

namespace {

using namespace hx;

/// Whether the characters at these two byte offsets of a label's text are set on one line.
bool OnOneLine(const Label& label, size_t first, size_t second) {
  return label.Block().CaretAt(first).y == label.Block().CaretAt(second).y;
}

// The game's texts break by the rules of the language that they are in: a Japanese word stays
// whole on the daily rewards panel, where a break between any two letters would split one.
TEST(LineBreaks, AJapaneseWordOnTheDailyPanelStaysWhole) {
  test::TestApp app;
  app.Run(R"(set /standins/device/locale "ja-JP"
             until "タップしてスタート"
             tap DailyButton
             until "また明日")");
  const std::string word = "明日";
  for (const VisibleLabel& shown : VisibleLabels()) {
    const size_t at = shown.text.find(word);
    if (at == std::string::npos) continue;
    const Label& label = *shown.object->Get<Label>();
    ASSERT_GT(label.Block().LineCount(), 1u) << "the panel no longer wraps: " << shown.text;
    EXPECT_TRUE(OnOneLine(label, at, at + word.size() / 2)) << shown.text;
    return;
  }
  FAIL() << "the daily panel shows no " << word;
}

}  // namespace
