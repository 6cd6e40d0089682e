/*
 * Builds the daily rewards popup, with six days in a grid and the seventh as a wide cell below
 * them. The cells are laid out with empty texts, and ShowBundle fills in a day's rewards from the
 * config whenever its cell is shown. The entry point hands a builder to a lazy layer and returns
 * that layer's object, which the caller can wire to a button.
 */
#include "base/numbers.h"
#include "content/screens/pieces.h"
#include "game/meta/seven_day.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

constexpr int kLastDay = 7;
const Vec2 kDaySize{256, 264};

/// Fills in the stamina, and makes room for revives on a day that has any.
void ShowBundle(int day, Label& stamina, Label& revives) {
  const std::vector<GiftItem>& bundles = Activity7dayConfig::instance()->_7dayConfig;
  // Days count from 1 and the list from 0, so day 7 reads entry 6. A day past the end of the list
  // gets an empty bundle instead of a read out of bounds; a day below 1 must not be passed.
  const GiftItem bundle = day <= std::ssize(bundles) ? bundles[day - 1] : GiftItem();
  stamina.SetText("x" + ToText(bundle.AmountOf(GiftItemType::Spirit)));
  const bool hasRevives = bundle.AmountOf(GiftItemType::Revive) > 0;
  SetShown(revives, hasRevives);
  // Both counts are 110 wide. With revives at 56, stamina moves to -56, which leaves 2 units
  // between them; without revives it takes the centre.
  UiRect& place = stamina.Rectangle();
  place.SetAnchoredPosition({hasRevives ? -56 : 0, place.AnchoredPosition().y});
}

Label& AddReward(UiRect& cell, std::string name, float x, std::string_view icon) {
  Label& count = Heading(cell, std::move(name), At(Align::Bottom, {x, 18}, {110, 56}), "", 44);
  Icon(count.Rectangle(), "Icon", At(Align::Top, {0, 108}, {106, 106}), icon);
  return count;
}

void AddDay(UiRect& parent, int day, Vec2 size) {
  UiRect& cell = Plate(Box(parent, ToText(day), Sized(size)), "Day", Inset());
  cell.Add<Acitivity7DayInit>();
  Plate(Plate(cell, "nice", Inset(Padding::All(-4)), kSun.face, kWellRadius + 4), "Inside",
        Inset(Padding::All(10)), Color::Hex(0xFFF6D1), kWellRadius - 6);

  const Spot heading = Strip(Align::Top, 14, 60, 18);
  Heading(cell, "Text_has_get", heading, "", 40, kViolet.lip);
  Heading(HiddenLayer(cell, "HasNotGet"), "Text_has_not_get", heading, "", 40, kSoftInk);
  Label& stamina = AddReward(cell, "Stamina", 0, "icons/heart");
  Label& revives = AddReward(cell, "count", 56, "icons/shield");
  WhenShown(cell, [day, &stamina, &revives] { ShowBundle(day, stamina, revives); });

  Plate(cell, "mengban", Inset(), kWell.WithAlpha(0.4f));
  Icon(cell, "picHasGot", At(Align::TopRight, {14, 14}, {76, 76}), "icons/tick");
}

void BuildSevenDayPanel(UiRect& root, UI& ui) {
  UiRect& card = Popup(root, Localized("DAILY_REWARDS")).card;
  card.Owner().SetName("C");
  CloseButton(card, Shows(ui, root.Owner(), false));
  Paragraph(card, "Text", Sized({680, 104}), Localized("DAILY_TEXT"));

  // Six days in three columns make two rows, hence two cell heights and one gap.
  UiRect& week = Box(card, "Days", Sized({kPopupInnerWidth, 2 * kDaySize.y + kGap}));
  week.Add<GridLayout>(GridSettings{.cellSize = kDaySize, .spacing = {18, kGap}, .columns = 3});
  for (int day = 1; day < kLastDay; ++day) AddDay(week, day, kDaySize);
  // The last day stays out of the grid, which would give it the size of the others.
  AddDay(card, kLastDay, {kPopupInnerWidth, kDaySize.y});
  Unmanaged(Icon(card, "button", At(Align::BottomRight, {-100, 94}, {160, 160}), "icons/gift")
                .Rectangle());
}

}  // namespace

Object& AddSevenDayPanel(UiRect& startScreen, const Wiring& wiring) {
  UI& ui = wiring.ui;
  return LazyLayer(startScreen, "7day",
                   {&ui, [&ui](UiRect& root) { BuildSevenDayPanel(root, ui); }})
      .Owner();
}

}  // namespace content::screens
