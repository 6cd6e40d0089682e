/*
 * Checks which skins the player may wear, how the list shows the others and which model is on
 * display. The small table sets one kind of condition per row, and ownership is kept in strSkin as
 * one character per skin. OpenList opens the skin box and collects its cells, while ShownModel
 * reads the result from the scene's models.
 */
#include "engine/scene/assets.h"
#include "engine/ui/scroll_view.h"
#include "game/meta/iap_handler.h"
#include "game/meta/skin_cell.h"
#include "game/meta/skin_setting.h"
#include "game/meta/skins_list_info.h"
#include "screens_test.h"

using namespace hx;

namespace {

constexpr char kSkins[] = R"(-,skinid,open,level,dig,days,material,cash,name,desc
owned,0,1,0,0,0,0,0,SKIN_CLASSIC,SKIN_DESC
near,1,1,10,0,0,0,0,SKIN_BEACH,SKIN_DESC
far,2,1,500,0,0,0,0,SKIN_MELON,SKIN_DESC
two conditions,3,1,2,0,0,9,0,SKIN_BEE,SKIN_DESC
paid for,4,1,0,0,0,0,4.5,SKIN_EIGHT,SKIN_DESC
placeholder,-1,0,0,0,0,0,0,NOTOPEN,SKIN_DESC
)";

class Skins : public test::ScreensTest {
 protected:
  std::vector<Ref<CSCell>> OpenList() {
    ui().OpenSkinBox();
    engine.Wait(0.1);
    return FindAll<CSCell>();
  }
  // Expects exactly one model to be active and returns its index, so two models shown at once also
  // fail the test.
  static int ShownModel() {
    const auto& models = The<SkinsListInfo>().Skins;
    const auto isShown = [](Ref<Object> model) { return model->IsActive(); };
    EXPECT_EQ(std::ranges::count_if(models, isShown), 1);
    return static_cast<int>(std::ranges::find_if(models, isShown) - models.begin());
  }
};

}  // namespace

// At level 3 the near skin fills 3/10 of its bar; 3/500 would be invisible, so the far one shows
// at least 0.1. With two conditions the cell names the pieces, not the level.
TEST_F(Skins, CellsShowTheirLastConditionAndOnlyFreeOnesCanBeWorn) {
  Assets::ProvideFile("tables/skin.csv", kSkins);
  Stored::SetFloat("spendedMoney", 5);
  Open(3);
  const auto cells = OpenList();
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_TRUE(cells[0]->choose->IsActive());
  EXPECT_FLOAT_EQ(cells[1]->process->FillAmount(), 0.3f);
  EXPECT_FLOAT_EQ(cells[2]->process->FillAmount(), 0.1f);
  EXPECT_EQ(cells[3]->desc->Text(), "9 pieces");
  EXPECT_EQ(cells[5]->iname->Text(), "Coming soon");

  SkinSetting& list = The<SkinSetting>();
  list.onClickCell(*cells[5]);
  EXPECT_EQ(mc::State, UserState::WAITTING);
  list.onClickCell(*cells[1]);
  EXPECT_EQ(ui().SKINSSHOWTRATEEXT->Text(), "3/10");
  EXPECT_EQ(ShownModel(), 0);
  ui().closeSkinShow();
  // The 5 spent cover the price of 4.5, so the skin can be worn although it is not stored as
  // owned.
  list.onClickCell(*cells[4]);
  EXPECT_EQ(ShownModel(), 4);
  EXPECT_FALSE(Base::hasGotSkin(4));
}

// At level 10 skins 1 and 3 are stored, the latter without its nine pieces. Skin 4 is open through
// money spent, so this check leaves it at 0.
TEST_F(Skins, TheLevelCheckStoresOnlySkinsThatALevelUnlocks) {
  Assets::ProvideFile("tables/skin.csv", kSkins);
  Open(10);
  The<SkinSetting>().CheckSkin();
  EXPECT_EQ(Stored::GetString("strSkin"), "11010000000000000000");
  EXPECT_NE(Message(), "");
}

TEST_F(Skins, TheListOpensAtTheWornSkinAndKnowsOfOnesWonMeanwhile) {
  Open();
  OpenList();
  ui().CloseGiftBox();
  Base::SetSkinData(7, true);
  Base::UISetSkin(7);
  for (const Ref<CSCell>& cell : OpenList()) EXPECT_EQ(cell->choose->IsActive(), cell->id == 7);
  EXPECT_NEAR(ui().skinBox->Get<ScrollView>()->Offset(), 2 * 180 - 10, 0.5);
}

// All twenty skins count as owned, so ownership cannot be the reason for the fallback. Numbers 19
// and -3 have no model, and model 0 is shown instead.
TEST_F(Skins, TheStoredSkinIsWornUnlessThereIsNoSuchModel) {
  for (const auto& [stored, shown] : {std::pair{5, 5}, {19, 0}, {-3, 0}}) {
    Stored::SetString("strSkin", std::string(20, '1'));
    Stored::SetInt("currentSkin", stored);
    Open();
    EXPECT_EQ(ShownModel(), shown);
    EXPECT_EQ(Ball().skinEffectList.size(), 9u);
    DestroyNow(FindByName("NowSkinIndex"));  // as a new launch would
  }
}

// Item numbers count from 1: 6 grants skin 5, and 0 grants nothing and leaves the worn skin as it
// is. The display is gone at that moment, so the choice has to reach the next scene through
// storage.
TEST_F(Skins, ASkinGrantedAwayFromTheSkinDisplayIsWornInTheNextScene) {
  Open();
  DestroyNow(FindByName("SkinsList"));
  IAPHandler::BuyOne(GiftItemType::Skin, 6);
  IAPHandler::BuyOne(GiftItemType::Skin, 0);
  EXPECT_TRUE(Base::hasGotSkin(5));
  EXPECT_EQ(Stored::GetInt("currentSkin"), 5);

  Open();
  EXPECT_EQ(ShownModel(), 5);
}
