/*
 * Builds what the player sees during a round: level progress and score, the counters of the hell
 * mode, the swipe hint, the reward pop-ups and the tip about a skin. The parts are handed to the
 * ball, the tower or the UI, which keep references to them, and nearly everything starts hidden.
 * AddRoundScreen sets the order of drawing by the order of its calls, with the fail panel last and
 * so on top.
 */
#include "content/screens/pieces.h"
#include "engine/anim/animation.h"
#include "game/core/base.h"
#include "game/core/mc.h"
#include "game/meta/hell_info_panel.h"
#include "game/meta/swipe_hint.h"
#include "game/view/new_add_nan_gua_reward.h"
#include "shared/display/hide_on_animation_end.h"
#include "shared/display/play_animation_on_start.h"
#include "shared/display/timed_objects.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

/// The game turns these labels black or white; the outline takes the opposite side.
Label& KeepReadable(Label& label) {
  // Done in every frame because the game may change the colour at any time. White text gets a dark
  // outline and other colours a white one, as thick as 7 percent of the font size: 8.4 at size
  // 120.
  WhileShown(label.Rectangle(), [&label] {
    label.SetOutline(label.FontSize() * 0.07f, label.GetColor() == kWhite ? kInk : kWhite);
  });
  return label;
}

Label& AddLevelBadge(UiRect& track, std::string name, Align end, Color color) {
  // The badge is 104 wide and moved out by 80, so it overlaps the end of the track by 24.
  const float outwards = end == Align::Left ? -80 : 80;
  UiRect& rim = Pill(track, std::move(name), At(end, {outwards, 0}, {104, 104}), kPaper);
  UiRect& disc = Pill(rim, "Disc", Inset(Padding::All(7)), color);
  return KeepReadable(Heading(disc, "Number", Inset(Padding::Sides(8, 0)), "", 48));
}

void AddLevelInfo(UiRect& screen, const Wiring& wiring) {
  mc& ball = wiring.world.ball;
  UiRect& info = HiddenLayer(screen, "InfoBox");
  wiring.ui.InfoBox = info.Owner();

  Image& bar = ProgressBar(info, "Progress", At(Align::Top, {0, -kTopBarHeight - 46}, {500, 44}),
                           kWhite, kPaper.WithAlpha(0.85f));
  // ProgressBar returns the fill, so the track has to be reached as its parent. The badges go on
  // the track, which keeps its size whatever the progress.
  UiRect& track = *bar.Rectangle().Parent();
  // Leaves a rim of track around the fill, which becomes 30 high in a track of 44. Its ends, 16 in
  // from the sides, lie under the badges.
  Put(bar.Rectangle(), Inset(Padding::Sides(16, 7)));
  ball.progression = bar;
  // Set before the badges are made, as these take their colours from the ball: the left one
  // matches the start of the progress and the right one its end.
  ball.colorStart = kOrange.face;
  ball.colorEnd = kGreen.face;
  ball.levelFrom = AddLevelBadge(track, "LevelFrom", Align::Left, ball.colorStart);
  ball.levelTo = AddLevelBadge(track, "LevelTo", Align::Right, ball.colorEnd);

  ball.scoreText = KeepReadable(
      Heading(info, "Score", At(Align::Top, {0, -kTopBarHeight - 100}, {520, 150}), "0", 120));
  ball.best = Banner(info, "Best", At(Align::Top, {0, -kTopBarHeight - 240}, {520, 52}), "", 36);
  // Always 3, which would tell a player nothing.
  ball.scoreNowText = Heading(HiddenLayer(info, "Unused"), "ScoreNow", Inset(), "");
}

// Uses the same area as the level info: its counter covers 24 to 108 below the top bar, and the
// progress bar there 46 to 90. The UI holds the two separately, and they would overlap if shown
// together.
void AddHellInfo(UiRect& screen, UI& ui) {
  UiRect& root = HiddenLayer(screen, "HellInfo");
  HellInfoPanel& panel = root.Add<HellInfoPanel>();
  ui.HelInfoBox = panel;
  panel._remainText = Counter(root, "Remaining",
                              At(Align::Top, {0, -kTopBarHeight - 24}, {440, 84}), "icons/flame");
  panel._currentText =
      Banner(root, "Passed", At(Align::Top, {0, -kTopBarHeight - 120}, {520, 160}), "", kHugeText);
}

void AddSwipeHint(UiRect& screen, Base& tower) {
  // The layer fills the screen when made; Put then shrinks it to a box near the bottom edge.
  UiRect& hint = Put(HiddenLayer(screen, "SwipeHint"), At(Align::Bottom, {0, 140}, {860, 340}));
  hint.Add<RightLeftBeginerDone>();
  tower.m_Beginer_RightLeft = hint.Owner();
  UiRect& rail = Pill(hint, "Rail", At(Align::Top, {0, 0}, {520, 84}));
  Icon(rail, "Left", At(Align::Left, {18, 0}, {52, 52}), "glyphs/chevron_left");
  Icon(rail, "Right", At(Align::Right, {-18, 0}, {52, 52}), "glyphs/chevron_right");
  // Added after the rail, so the hand passes over it and its arrows.
  Icon(hint, "Hand", At(Align::Top, {16, -28}, {190, 190}), "icons/hand")
      .Owner()
      .Add<Idle>(IdleMotion{.sway = {160, 0}, .period = 1.8f});
  Translate(Banner(hint, "Text", Strip(Align::Bottom, 0, 90), "", 58), "SWIPE_HINT");
}

void AddSkinTip(UiRect& screen, UI& ui) {
  UiRect& tip = Card(screen, "SkinTip", At(Align::Bottom, {0, 120}, {680, 150}));
  // Hidden before its two components are added, so they first take effect when the UI shows the
  // tip.
  ui.skinTip = tip.Owner().SetActive(false);
  tip.Add<Appear>(0.8f);
  tip.Add<HideAfter>();
  ui.skinIcon = Icon(tip, "Icon", At(Align::Left, {22, 6}, {110, 110}), "");
  ui.skinText = Heading(tip, "Text", Inset({150, 30, 0, kLip}), "", 46);
}

void BuildPumpkinPopUp(Object& root) {
  // The clip, the component that starts it and the one that waits for its end are tied together by
  // this name alone, so they share one constant.
  constexpr char kClip[] = "Pop";
  // Takes no touches, so a pop-up does not block a swipe that begins on it.
  Put(UiRect::Of(root), Sized({190, 190})).Add<Image>().SetRaycastTarget(false);
  // Grows from 0.2 past full size to 1.2, settles at 1, holds until 0.85 and then shrinks to 0.1,
  // so it is almost gone when the clip ends.
  Animation& animation = root.Add<Animation>().AddClip(
      Clip(kClip, 1.6f).Scale("", {{0, 0.2f}, {0.12f, 1.2f}, {0.2f, 1}, {0.85f, 1}, {1, 0.1f}}));
  auto& starter = root.Add<PlayAnimationOnstart>();
  starter.m_anim = animation;
  starter.m_name = kClip;
  auto& ender = root.Add<HideOnAnimationEnd>();
  ender.anim = animation;
  ender.strName = kClip;
}

void AddPumpkinPopUps(UiRect& screen, mc& ball) {
  auto& popUps = Row(screen, "PumpkinRewards", At(Align::Bottom, {0, 320}, {680, 200}), kGap)
                     .Add<NewAddNanGuaReward>();
  popUps._template = Template("PumpkinReward", BuildPumpkinPopUp);
  for (const char* art : {"icons/boost", "icons/flash", "icons/heart", "icons/shield",
                          "skins/frank", "icons/fireworks", "skins/vampire"}) {
    popUps.m_SpriteList.push_back(Sprite::Load(art));
  }
  ball.m_newAddNanGuaReward = popUps;
}

}  // namespace

void AddRoundScreen(UiRect& parent, const Wiring& wiring) {
  UI& ui = wiring.ui;
  // It shows before the round begins too, and then belongs behind the start screen's popups.
  ui.stageText =
      Banner(parent, "StageTitle", At(Align::Top, {0, -kTopBarHeight - 310}, {660, 100}), "", 72)
          .SetColor(kSun.face);
  // Index 0 puts the title behind its siblings, including the round screen made next. It is a
  // child of the parent and not of that screen, so it can show while the screen is hidden.
  ui.stageText->Owner().SetActive(false).SetSiblingIndex(0);

  UiRect& screen = HiddenLayer(parent, "RoundScreen");
  ui.gameScence = screen.Owner();
  AddLevelInfo(screen, wiring);
  AddHellInfo(screen, ui);
  AddSwipeHint(screen, wiring.world.tower);
  AddPumpkinPopUps(screen, wiring.world.ball);
  AddSkinTip(screen, ui);
  // Comes last, so that it covers the other parts of the round.
  AddFailPanel(screen, wiring);
}

}  // namespace content::screens
