/*
 * Builds the bar of counters for stamina, revives and coins, with the settings button at its end.
 * AddResource makes a counter with a plus that opens the shop, and AddStamina rearranges one to
 * fit a refill clock. The labels also go to the UI object, and the stamina pair to TiliUpdate, so
 * both refer to the same texts.
 */
#include "content/screens/pieces.h"
#include "game/core/player_data.h"
#include "game/meta/tili_update.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

constexpr float kPillHeight = 84;

/// A counter that rewards fly to, and whose plus opens the shop.
Label& AddResource(UiRect& bar, const Wiring& wiring, const std::string& name, const Spot& spot,
                   const std::string& icon, std::string tag, const bool& isUnlimited) {
  Label& count = Counter(bar, name, spot, icon);
  UiRect& pill = *count.Rectangle().Parent();
  // Keeps a pill's height free on both sides, for the icon on the left and the plus on the right.
  Put(count.Rectangle(), Inset(Padding::Sides(kPillHeight, 0)));

  Image& picture = *ChildPart<Image>(pill.Owner(), "Icon");
  picture.Owner().SetTag(std::move(tag));
  // The flag is held by reference and read again while the pill is shown, so it must outlive the
  // bar; a temporary would dangle. For "icons/heart" the endless picture is
  // "icons/heart_infinite", loaded once. An empty sprite brings the usual picture back.
  WhileShown(pill, [&picture, &isUnlimited, endless = Sprite::Load(icon + "_infinite")] {
    picture.SetOverrideSprite(isUnlimited ? endless : Sprite());
  });

  UI& ui = wiring.ui;
  Button& more = RoundButton(pill, "More" + name, At(Align::Right, {-6, 0}, {66, 74}),
                             "glyphs/plus", kGreen, {&ui, [&ui] { ui.OpenResourceBox(0); }});
  // Negative padding widens the touch area by 24 on each side, from 66 by 74 to 114 by 122,
  // without drawing anything.
  more.Owner().Add<Image>(kClear).raycastPadding = Padding::All(-24);
  wiring.purchases._iapObjects.push_back(more.Owner());
  return count;
}

void AddStamina(UiRect& bar, const Wiring& wiring) {
  Label& count = AddResource(bar, wiring, "Stamina", At(Align::Left, {50, 0}, {330, kPillHeight}),
                             "icons/heart", "spriteTargetPos", PlayerData::isInifiteSpirite);
  UiRect& pill = *count.Rectangle().Parent();
  // Replaces the place set by AddResource. The count spans 84 to 160, the clock 162 to 254 and the
  // plus 258 to 324 of the pill's 330 units.
  Put(count.Rectangle(), At(Align::Left, {84, 0}, {76, kPillHeight}));
  Label& clock =
      Heading(pill, "Clock", At(Align::Left, {162, 0}, {92, kPillHeight}), "", 30, kSun.face);

  TiliUpdate& refill = pill.Add<TiliUpdate>();
  refill.countText = wiring.ui.spiritCount = count;
  refill.timeText = wiring.ui.spiritRemainTime = clock;
}

}  // namespace

void AddTopBar(UiRect& parent, const Wiring& wiring) {
  UI& ui = wiring.ui;
  UiRect& bar = Box(parent, "TopBar", Strip(Align::Top, 0, kTopBarHeight));
  AddStamina(bar, wiring);
  ui.ReviveCount =
      AddResource(bar, wiring, "Revives", At(Align::Left, {415, 0}, {245, kPillHeight}),
                  "icons/shield", "reveiveTargetPos", PlayerData::isInifiteRevive);
  ShowNumber(Counter(bar, "Coins", At(Align::Left, {695, 0}, {220, kPillHeight}), "icons/coin"),
             PlayerData::currentCoin);
  RoundButton(bar, "SettingsButton", At(Align::Right, {-36, -2}, {96, 96 + kLip}), "glyphs/gear",
              kViolet, {&ui, &UI::OpenNewSettingBox});
}

}  // namespace content::screens
