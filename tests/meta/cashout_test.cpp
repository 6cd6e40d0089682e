/*
 * Checks the cashout sheet from the tap on its row to its closing. The backend's cashout record
 * and balance are set before the start, and the tap then opens the sheet or, without a link,
 * leaves the app to handle it directly. Counting StartActivity calls shows that closing the sheet
 * does not also begin a cashout.
 */
#include "meta/cashout/ui_cashout_controller.h"
#include "meta_fixture.h"
#include "sdk/ui/ui_game_event.h"

namespace BriskoSDK {
namespace {

using namespace hx;
using testing::HasSubstr;

class CashoutTest : public MetaTest {
 protected:
  void TapRow(std::string_view cashout) {
    Run(fmt::format("set /backend/cashout {}", cashout));
    Run(R"(do backend {"credit": 12500})");
    Start(R"({"WidgetCashOutEnabled": true, "WidgetCoinBalanceEnabled": false})");
    Run("tap CashoutRow");
    app.Wait(0.5);
  }
  static UICashoutController& Sheet() { return The<UICashoutController>(); }
  static std::string Shown() { return TextIn("PanelCashoutSheet"); }
};

TEST_F(CashoutTest, ThePendingFormCountsDownAndTurnsReadyWithTheCurrencysSign) {
  Run(R"(set /backend/coins/currencyCode "eur")");
  TapRow(R"({"waitSeconds": 97830})");
  // 97830 seconds are 27 hours, 10 minutes and 30 seconds, and the seconds are left out at this
  // length. Later the clock jumps leave about two minutes, then about a second, and 12500 coins
  // show as €12.5.
  EXPECT_THAT(Shown(), HasSubstr("12500|Next cashout in|27h 10m"));
  // A day passing during the start's welcome-back check would bring that bonus over the sheet.
  Run(R"(wait 5
         tap-at 0.5 0.1
         clock +97690
         until "2m 1s"
         clock +120
         until €12.5
         tap GetLater
         wait 0.5)");
  EXPECT_FALSE(IsOpen("PanelCashoutSheet"));
  EXPECT_EQ(Count("calls", "StartActivity"), 0);
}

TEST_F(CashoutTest, ADragDismissesOnlyPastTheThresholdAndNeverLifts) {
  TapRow(R"({"waitSeconds": 0})");
  const float threshold = Sheet()._sheetRect->Height() * 0.3f;
  // Up is positive: 100 tries to lift the sheet, and the other distance stops 2 short of the
  // threshold. Both must end with the sheet back at 0.
  for (const float distance : {100.0f, 2 - threshold}) {
    Run(fmt::format("drag Sheet 0 {}", distance));
    EXPECT_LE(Sheet()._sheetRect->AnchoredPosition().y, 0);
    app.Wait(0.5);
    EXPECT_EQ(Sheet()._sheetRect->AnchoredPosition().y, 0);
  }
  Run(fmt::format("drag Sheet 0 {}", -2 - threshold));
  // The sheet is already on its way out, so this click must not open the link.
  Sheet().OnCashoutButtonClicked();
  app.Wait(0.5);
  EXPECT_FALSE(IsOpen("PanelCashoutSheet"));
  EXPECT_EQ(Count("calls", "StartActivity"), 0);
}

TEST_F(CashoutTest, WithoutALinkOrItsRecordThereIsNoSheet) {
  TapRow(R"({"deepLink": ""})");
  EXPECT_FALSE(IsOpen("PanelCashoutSheet"));
  EXPECT_EQ(Count("calls", "android.intent.action.MAIN"), 1);

  // Opened by name alone, the panel gets no record to show and logs that instead.
  Assets::Find<UIGameEvent>()->OpenPanel("PanelCashoutSheet");
  EXPECT_TRUE(app.log.Has("UICashoutController: Invalid data type provided"));
}

TEST_F(CashoutTest, EveryCurrencySignCanBeShown) {
  TapRow(R"({"waitSeconds": 0})");
  std::string signs;
  for (const char* code : {"JPY", "krw", "EUR", "GBP", "INR", "BRL", "SEK", ""}) {
    signs += UICashoutController::GetCurrencySymbol(code);
  }
  // Case does not matter. A code without a sign of its own is written out with a space after it,
  // so SEK gives "SEK " and an empty code gives just the space.
  EXPECT_EQ(signs, "¥₩€£₹R$SEK  ");
  Sheet()._totalEarningsText->SetText(signs + "∞");
  Run("expect-fit");
}

}  // namespace
}  // namespace BriskoSDK
