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

/// One of the sheet's two forms: a title, then whatever is added.
UiRect& AddForm(UiRect& sheet, std::string name, std::string_view title) {
  UiRect& form = Column(sheet, std::move(name), Sized({kInnerWidth, 570}), kGap);
  Heading(form, "Title", Sized({kInnerWidth, 90}), title, kTitleText).SetTitle();
  return form;
}

/// A large amount beside its picture, under a caption.
Label& AddAmount(UiRect& form, std::string_view caption, std::string_view art, Color color) {
  UiRect& well = Plate(form, "Well", Sized({kInnerWidth, 270}));
  Showpiece(well, "Picture", At(Align::Left, {60, 0}, {180, 180}), art);
  Paragraph(well, "Caption", At(Align::TopRight, {-40, -36}, {540, 56}), caption);
  return Heading(well, "Amount", At(Align::BottomRight, {-40, 26}, {540, 150}), "", kHugeText,
                 color);
}

void AddReadyForm(UiRect& sheet, UICashoutController& controller, MetaService& service) {
  UiRect& form = AddForm(sheet, "Ready", "Ready to cash out!");
  controller._cashoutReadyContent = form.Owner();
  controller._totalEarningsText = AddAmount(form, "", "icons/cash", kGreen.lip);
  // The amount itself mostly comes without a sign.
  Label& caption = *form.Owner().FindChild("Well/Caption")->Get<Label>();
  screens::WhenShown(form, [&caption, &service] {
    const std::string& code = service.CurrentEarningsData().userCurrencyCode;
    caption.SetText(code.empty() ? "Your earnings" : "Your earnings in " + ToUpperAscii(code));
  });
  Paragraph(form, "Body", Sized({kInnerWidth, 130}),
            "Collect them in the Brisko app now, or keep playing and get them later.");
}

void AddPendingForm(UiRect& sheet, UICashoutController& controller) {
  UiRect& form = AddForm(sheet, "Pending", "Keep earning");
  controller._cashoutPendingContent = form.Owner();
  controller._coinBalanceText = AddAmount(form, "Your coins", kPlatformCoin, kViolet.lip);

  UiRect& row = Row(form, "Wait", Sized({kInnerWidth, 130}), 20);
  Icon(row, "Clock", Sized({84, 84}), "icons/clock");
  Paragraph(row, "Caption", Sized({320, 84}), "Next cashout in");
  controller._countdownText =
      Heading(row, "Countdown", Sized({250, 84}), "0s", 60).SetAlign(Align::Left);
}

// Its own veil, since the shared cover goes out whenever a notification comes in on top.
void AddVeil(UiRect& root, UICashoutController& controller) {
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
  AddVeil(root, controller);

  const Vec2 bottom(0.5f, 0);
  UiRect& sheet = Box(UiRect::Of(KitSafeArea(root).Owner()), "Sheet",
                      {bottom, bottom, bottom, {0, 0}, {kWidth, 0}});
  controller._sheetRect = sheet;
  // Down behind the banner and the system bar.
  Paint(Unmanaged(Box(sheet, "Paper", Inset({.bottom = -600}))), kPaper, kCardRadius + 16)
      .SetRaycastTarget(true);
  sheet.Add<VerticalLayout>(
      LineSettings{.spacing = 16, .padding = {.top = kGap, .bottom = kMargin}});
  sheet.Add<SizeFitter>(SizeFitter::Height);

  Pill(sheet, "Handle", Sized({140, 16}), kPale.lip);
  AddReadyForm(sheet, controller, service);
  AddPendingForm(sheet, controller);
  controller._cashoutButton =
      SmartButton(PushButton(sheet, "CashOut", Sized(kButtonSize), {"Cash out", "icons/wallet"}));
  controller._getLaterButton =
      SmartButton(TextButton(sheet, "GetLater", Sized({kButtonSize.x, 96}), "Get later"));
}

}  // namespace content::meta
