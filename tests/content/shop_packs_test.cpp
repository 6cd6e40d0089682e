#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_rect.h"
#include "game/meta/pack_table.h"
#include "support/test_app.h"

using namespace hx;

namespace {

/// The game's pack table with a fifth pack, of coins, added as a new pack would be: its row, and
/// texts and art that exist already.
class FifthPack : public testing::Test {
 protected:
  FifthPack() {
    PackTable().push_back({"Coins",
                           "pack_coins",
                           "helix.coins",
                           "$2.49",
                           "SUPPLIES",
                           "GIFTS",
                           "icons/coin",
                           {"iap_pack_coins_count", 500},
                           GiftItemType::Coin});
  }
  ~FifthPack() override { PackTable().pop_back(); }

  static Rect ScreenRectOf(const Object& object) { return object.Get<UiRect>()->ScreenRect(); }
};

// The shop lays the fifth pack out in its grid, beside the others and tidy at each size, both
// stores sell it at its price, and it grants what its row says, sized by its remote value.
TEST_F(FifthPack, IsLaidOutPricedAndBoughtFromEitherStore) {
  struct Case {
    const char* store;
    const char* setUp;
    const char* confirm;
  };
  const Case cases[] = {
      {"test store", "", "until 'Test store'\ntap Confirm"},
      {"store stand-in", "set /remoteConfig/IAPService {\"useRevenueCat\": true}",
       "until 'Confirm your purchase'\ntap Buy"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.store);
    test::TestApp app;
    app.Run(test.setUp);
    app.Run("set /remoteConfig/iap_pack_coins_count 700");
    app.Run("until 'TAP TO PLAY' 30\ntap ShopButton\nuntil '$2.49' 30\nuntil x700");

    const Ref<Object> grid = FindByName("Packs/Grid");
    ASSERT_TRUE(grid);
    const Rect area = ScreenRectOf(*grid);
    std::vector<Rect> cells;
    for (const PackRow& pack : PackTable()) {
      const Ref<Object> cell = grid->FindChild(pack.CellName());
      ASSERT_TRUE(cell) << pack.CellName();
      cells.push_back(ScreenRectOf(*cell));
      const Rect inside = Intersection(cells.back(), area);
      EXPECT_EQ(inside.width * inside.height, cells.back().width * cells.back().height)
          << pack.CellName() << " leaves the grid";
    }
    // Each count shows whole, clear of its price tag.
    int counts = 0;
    for (const VisibleLabel& label : VisibleLabels()) {
      if (label.object->Name() != "Count" || !label.object->IsWithin(*grid)) continue;
      ++counts;
      const Rect tag = ScreenRectOf(*label.object->Parent()->FindChild("PriceTag"));
      const Rect both = Intersection(label.screenRect, tag);
      EXPECT_FALSE(both.width > 0 && both.height > 0) << label.text << " lies under its price";
    }
    EXPECT_EQ(counts, 5);
    for (size_t a = 0; a < cells.size(); ++a) {
      for (size_t b = a + 1; b < cells.size(); ++b) {
        const Rect both = Intersection(cells[a], cells[b]);
        EXPECT_FALSE(both.width > 0 && both.height > 0) << a << " lies over " << b;
      }
    }
    for (const char* size : {"540x960", "1080x2400", "768x1024", "1280x720"}) {
      app.Run(fmt::format("size {}\nexpect-tidy", size));
    }

    app.Run("tap CoinsPack");
    app.Run(test.confirm);
    app.Run("expect-stored currentCoin 700\nuntil 'Thank you! The pack is yours'");
    EXPECT_EQ(app.Dump("stored")["revivemoney"], 3);
  }
}

}  // namespace
