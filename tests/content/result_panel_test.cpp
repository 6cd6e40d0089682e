/*
 * Wins a round on two screen shapes and compares the bounds of the coin notification with those of
 * the result ribbon.
 */
#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "engine/ui/inspection.h"
#include "support/test_app.h"

using namespace hx;

// The first win pays coins, and their notification comes down while the result panel opens.
TEST(ResultPanel, LeavesTheCoinNotificationClearOnShortAndSquareScreens) {
  for (const char* size : {"540x960", "768x1024"}) {
    test::TestApp app;
    app.Run(fmt::format("size {}\n until 'TAP TO PLAY'\n play win\n wait 0.6", size));
    const Ref<Object> notification = FindByName("Notification");
    const Ref<Object> ribbon = FindByName("LevelCompletePanel");
    ASSERT_TRUE(notification && ribbon) << size;
    const Rect above = VisibleBounds(*notification);
    const Rect below = VisibleBounds(*ribbon->FindChild("Card/Ribbon"));
    // An invisible notification would make the comparison below meaningless.
    ASSERT_GT(above.height, 0) << size;
    // Here y grows upwards: the notification's lower edge must not reach under the ribbon's top.
    EXPECT_GE(above.y, below.Max().y) << size;
  }
}
