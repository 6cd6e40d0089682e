/*
 * Builds a cash-out sheet that stands on the bottom edge of the screen. AddCashoutSheet creates
 * the panel, lays a veil, then stacks a handle, two forms and two buttons in a layout that sets
 * the sheet's height. One form shows earnings, the other a coin balance with a countdown, and both
 * come from AddForm and AddAmount. The parts are built once and handed to the controller through
 * its fields.
 */
#include "base/text.h"
#include "content/kit/widgets.h"
#include "content/meta/panels.h"
#include "content/screens/pieces.h"
#include "meta/cashout/ui_cashout_controller.h"

using namespace hx;
using namespace BriskoSDK;
using namespace content::style;

namespace content::meta {
namespace {

constexpr float kWidth = 1040;
constexpr float kInnerWidth = 880;

/// One of the sheet's two forms: a title from the text table, then whatever is added.
UiRect& AddForm(UiRect& sheet, std::string name, std::string titleKey) {
  // Both forms are 570 high, so changing one for the other leaves the sheet's height as it is.
  // Title 90, well 270 and last row 130 make 490, which leaves 80 for the two gaps.
  UiRect& form = Column(sheet, std::move(name), Sized({kInnerWidth, 570}), kGap);
  screens::Translate(Heading(form, "Title", Sized({kInnerWidth, 90}), "", kTitleText).SetTitle(),
                     std::move(titleKey));
  return form;
}

/// A large amount beside its picture, under a caption from the text table when it has a key.
Label& AddAmount(UiRect& form, std::string captionKey, std::string_view art, Color color) {
  // AddReadyForm finds the caption by the path "Well/Caption", so these names have to stay in step
  // with it.
  UiRect& well = Plate(form, "Well", Sized({kInnerWidth, 270}));
  Showpiece(well, "Picture", At(Align::Left, {60, 0}, {180, 180}), art);
  Label& caption = Paragraph(well, "Caption", At(Align::TopRight, {-40, -36}, {540, 56}), "");
  if (!captionKey.empty()) screens::Translate(caption, std::move(captionKey));
  return Heading(well, "Amount", At(Align::BottomRight, {-40, 26}, {540, 150}), "", kHugeText,
                 color);
}

void AddReadyForm(UiRect& sheet, UICashoutController& controller, MetaService& service) {
  UiRect& form = AddForm(sheet, "Ready", "CASHOUT_READY");
  controller._cashoutReadyContent = form.Owner();
  controller._totalEarningsText = AddAmount(form, "", "icons/cash", kGreen.lip);
  // The amount itself mostly comes without a sign.
  Label& caption = *form.Owner().FindChild("Well/Caption")->Get<Label>();
  // Worked out at each showing, because the currency code belongs to the service's current data:
  // "usd" gives EARNINGS_IN with USD, an empty code gives plain EARNINGS. The callback keeps both
  // references, so the label and the service must outlive it.
  screens::WhenShown(form, [&caption, &service] {
    const std::string& code = service.CurrentEarningsData().userCurrencyCode;
    caption.SetText(code.empty() ? Localized("EARNINGS")
                                 : Localized("EARNINGS_IN", ToUpperAscii(code)));
  });
  screens::Translate(Paragraph(form, "Body", Sized({kInnerWidth, 130}), ""), "CASHOUT_READY_TEXT");
}

void AddPendingForm(UiRect& sheet, UICashoutController& controller) {
  UiRect& form = AddForm(sheet, "Pending", "KEEP_EARNING");
  controller._cashoutPendingContent = form.Owner();
  controller._coinBalanceText = AddAmount(form, "YOUR_COINS", kPlatformCoin, kViolet.lip);

  UiRect& row = Row(form, "Wait", Sized({kInnerWidth, 130}), 20);
  Icon(row, "Clock", Sized({84, 84}), "icons/clock");
  screens::Translate(Paragraph(row, "Caption", Sized({320, 84}), ""), "NEXT_CASHOUT");
  controller._countdownText =
      Heading(row, "Countdown", Sized({250, 84}), "0s", 60).SetAlign(Align::Left);
}

// Its own veil, since the shared cover goes out whenever a notification comes in on top.
void AddVeil(UiRect& root, UICashoutController& controller) {
  // Taps during an animation are ignored, so that a dismissal does not start in the middle of
  // another movement.
  Veil(root, kVeil.WithAlpha(0.5f)).Add<Button>().onClick.Add(&controller, [&controller] {
    if (!controller.IsAnimating()) controller.Dismiss();
  });
}

}  // namespace

void AddCashoutSheet(Kit& kit, MetaService& service) {
  auto& controller = kit.AddPanel<UICashoutController, UICashoutController::UICashoutPanelData>(
      MetaPanels::kCashoutSheet, kPopupPanel);
  UiRect& root = UiRect::Of(controller.Owner());
  controller._panel = root.Owner().Get<UIPanel>();
  controller._animationTween = root.Add<AnimationTween>();
  // Goes in before the sheet, so that it lies beneath. The paper takes the raycasts over the
  // sheet, which keeps a tap there from dismissing it.
  AddVeil(root, controller);

  const Vec2 bottom(0.5f, 0);
  // Anchors and pivot share the bottom centre, so the sheet grows upwards; the height of 0 is
  // replaced by the SizeFitter's.
  UiRect& sheet = Box(UiRect::Of(KitSafeArea(root).Owner()), "Sheet",
                      {bottom, bottom, bottom, {0, 0}, {kWidth, 0}});
  controller._sheetRect = sheet;
  // Down behind the banner and the system bar.
  Paint(Unmanaged(Box(sheet, "Paper", Inset({.bottom = -600}))), kPaper, kCardRadius + 16)
      .SetRaycastTarget(true);
  // Lines the children up in the order in which they are added below. The paper is unmanaged, so
  // it takes no place in the line.
  sheet.Add<VerticalLayout>(
      LineSettings{.spacing = 16, .padding = {.top = kGap, .bottom = kMargin}});
  sheet.Add<SizeFitter>(SizeFitter::Height);

  Pill(sheet, "Handle", Sized({140, 16}), kPale.lip);
  AddReadyForm(sheet, controller, service);
  AddPendingForm(sheet, controller);
  const ButtonParts cashOut =
      PushButton(sheet, "CashOut", Sized(kButtonSize), {"Cash out", "icons/wallet"});
  screens::Translate(cashOut.label, "CASH_OUT");
  controller._cashoutButton = SmartButton(cashOut);
  const ButtonParts getLater =
      TextButton(sheet, "GetLater", Sized({kButtonSize.x, 96}), "Get later");
  screens::Translate(getLater.label, "GET_LATER");
  controller._getLaterButton = SmartButton(getLater);
}

}  // namespace content::meta
