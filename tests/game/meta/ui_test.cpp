/*
 * Drives the screen controller through its public calls and checks what it shows, stores and calls
 * back. Most tests open the scene, call the controller directly and compare widgets with the state
 * in Base, mc and storage. Boxes and popups keep state between calls, so the order of calls within
 * a test matters. The last test puts a component on objects of its own instead.
 */
#include "engine/audio/audio.h"
#include "game/meta/safe_disabler.h"
#include "screens_test.h"

using namespace hx;
using testing::HasSubstr;

using ScreenController = test::ScreensTest;

TEST_F(ScreenController, OnlyAStoredOneMeansSoundIsOn) {
  Stored::SetInt("soundsOn", 5);
  Open();
  EXPECT_EQ(Audio::MasterVolume(), 0);
  ui().OpenNewSettingBox();
  EXPECT_TRUE(ui().soundoff->IsActive());
  EXPECT_FALSE(ui().vibrateoff->IsActive());
  // Opening the box has also replaced the stored 5 with 0; the default of -1 would reveal a
  // missing key.
  EXPECT_EQ(Stored::GetInt("soundsOn", -1), 0);

  ui().SoundsClicked();
  ui().VibrateClicked();
  EXPECT_EQ(Audio::MasterVolume(), 1);
  EXPECT_EQ(Stored::GetInt("soundsOn"), 1);
  EXPECT_EQ(Base::vibrateOn, 0);
  // The box is still open from before, so this second call closes it.
  ui().OpenNewSettingBox();
  EXPECT_FALSE(ui().settingBox->IsActive());
}

TEST_F(ScreenController, AMessageBoxHoldsOneMessageAndItsLatestCallbacks) {
  Open();
  std::string calls;
  const auto note = [&](char letter) -> Action { return [&calls, letter] { calls += letter; }; };
  ui().MessageBox("first", "", note('a'));
  // Neither this text nor its callback replaces the first: only 'a' is noted, and only once,
  // although the box is closed twice.
  ui().MessageBox("dropped", "", note('b'));
  EXPECT_EQ(Message(), "first");
  ui().CloseMessageBox(1);
  ui().CloseMessageBox(1);

  // An icon index of -1 hides the icon, and 99, past the end of the list, shows the last one.
  // Closing with 0 does not run 'c'.
  ui().MessageBoxYes_No("old", "", note('c'), nullptr, -1);
  EXPECT_FALSE(ui().messagebox->_icon->Owner().IsActive());
  ui().CloseMessageBox(0);
  ui().MessageBoxYes_No("question", "", note('d'), nullptr, 99);
  EXPECT_EQ(ui().messagebox->_icon->GetSprite(), ui().icons.back());
  ui().CloseMessageBox(1);
  EXPECT_EQ(Message(), "question");
  ui().messagebox->_noButton->Click();
  ui().messagebox->_yesButton->Click();
  EXPECT_EQ(calls, "ad");
}

TEST_F(ScreenController, HellStagesOpenAtLevelTwenty) {
  Open();
  // The level is an index from zero, so 18 is level 19 and still locked, and 19 is level 20.
  Base::currentLevel = 18;
  ui().showHellModeBox();
  EXPECT_THAT(Message(), HasSubstr("level 20"));
  EXPECT_FALSE(ui().hellModeBox->IsActive());

  Base::currentLevel = 19;
  ui().showHellModeBox();
  EXPECT_TRUE(ui().hellModeBox->IsActive());
  EXPECT_EQ(ui().hellTickets->Text(), "x3");
}

TEST_F(ScreenController, TheLockedSkinPopupRestoresTheStateThatItFound) {
  Open();
  ui().showSkin(3, 0, 0, "no bar");
  EXPECT_FALSE(ui().SKINSSHOWTBAR->IsActive());
  // Opened over the first popup, yet one close must lead back to WAITTING, so this call may not
  // take ADING for the state to restore.
  ui().showSkin(4, 2, 0, "full bar");
  EXPECT_EQ(ui().SKINSSHOWTBARIMG->FillAmount(), 1);
  EXPECT_EQ(mc::State, UserState::ADING);
  ui().closeSkinShow();
  EXPECT_EQ(mc::State, UserState::WAITTING);

  StartRound();
  ui().showSkin(3, 1, 2, "");
  // A death under the popup must outlast it: closing may not bring the running round back.
  Ball().Fail();
  ui().closeSkinShow();
  EXPECT_EQ(mc::State, UserState::DEAD);
}

TEST_F(ScreenController, EachKindOfVideoGrantsItsRewardOnlyWhenEarned) {
  struct Case {
    int kind;
    bool earned;
    std::array<int, 3> gained;  // stamina, revives, tickets
  };
  const Case cases[] = {{1, true, {5, 0, 0}}, {1, false, {0, 0, 0}}, {2, true, {0, 1, 0}},
                        {3, true, {0, 0, 0}}, {4, true, {0, 3, 0}},  {5, true, {0, 0, 1}},
                        {6, true, {0, 0, 0}}};
  Open();
  for (const auto& [kind, earned, gained] : cases) {
    const std::array before{Base::currentSpirit, Base::currentReverseMoney, Base::currentTickets};
    ui().ADTYPE = ui().ADRESULT = kind;
    // An unearned answer also uses up the request, so the earned one that follows it grants
    // nothing.
    ui().OnRewarded(earned);
    ui().OnRewarded(true);  // a second answer finds nothing pending
    EXPECT_EQ(
        (std::array{Stored::GetInt("currentSpirit") - before[0],
                    Stored::GetInt("revivemoney") - before[1], Base::currentTickets - before[2]}),
        gained)
        << "kind " << kind;
  }
}

TEST_F(ScreenController, ASafeDisablerBlanksEverythingButHearts) {
  Open();
  using Type = SafeDisabler::DisablerType;
  for (const Type type : {Type::OTHER, Type::HEARTS, Type::SHIELDS}) {
    Object& root = Object::Create("Feature");
    Image& image = root.AddChild("Hidden").SetActive(false).Add<Image>();
    // The type is set after Add, so the component has to read it later; the wait gives it time.
    // The image sits on an inactive child and must be found all the same.
    root.Add<SafeDisabler>().type = type;
    engine.Wait(0.05);
    const bool stays = type == Type::HEARTS;
    EXPECT_EQ(image.IsEnabled(), stays);
    EXPECT_EQ(image.IsRaycastTarget(), stays);
    EXPECT_EQ(image.GetColor().a, stays ? 1 : 0);
    EXPECT_TRUE(root.IsActive());
  }
}
