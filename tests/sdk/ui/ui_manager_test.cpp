/*
 * Raises UI events at a manager that opens and closes panels on a canvas, and checks what the
 * panels are told, which are in the stack and which are drawn. The panels' controllers write into
 * one diary, which Told() reads and empties. Stack() gives the order of opening and Drawn() the
 * order of drawing; they are checked apart because reopening a panel changes just the second.
 */
#include "sdk/ui/ui_manager.h"

#include "engine/ui/image.h"
#include "sdk/kit_fixture.h"
#include "sdk/ui/animation_tween.h"

using namespace hx;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

namespace BriskoSDK::test {
namespace {

/// The back cover's alpha under a panel that dims what lies behind it; the test's own figure, so
/// that a wrong one in the manager fails here.
constexpr float kDimmedAlpha = 0.4f;

/// Writes what it is told into a shared diary.
class Diarist final : public UIPanelController {
 public:
  explicit Diarist(std::string& diary) : _diary(diary) {}
  Action onBehind;

  void Init(const PanelData&) override { Note("init"); }
  void SetData(const PanelData& data) override { Note(data->strValue); }
  void OnFront() override { Note("front"); }
  void OnBehind() override {
    Note("behind");
    // Runs after the note, so the diary has the call before anything that the action sets off.
    onBehind();
  }

 private:
  void Note(const std::string& what) { _diary += Owner().Name() + ":" + what + " "; }
  std::string& _diary;
};

/// "Dim" and "Modal" have the back cover, "Plain" has none, and "Copied" is a template.
class Panels : public testing::Test {
 protected:
  Panels() {
    Build([this] {
      Object& canvas = Object::Create("Canvas");
      manager = canvas.Add<UIManager>();
      manager->eventItems = {events};
      manager->_animationTween = canvas.Add<AnimationTween>();
      const hx::Template cover("Cover",
                               [](Object& object) { object.SetActive(false).Add<Image>(kClear); });
      manager->_panelContainer = canvas.AddChild("Panels");
      manager->_blockerContainer = canvas.AddChild("Blockers");
      // A child among the panels, so that it can be drawn right behind one of them and shows up in
      // Drawn(); the front cover lies outside and does not.
      manager->_backCover = manager->_panelContainer->AddChild(cover);
      manager->_frontCover = canvas.AddChild(cover);

      Dress(manager->_panelContainer->AddChild("Plain"));
      Dress(manager->_panelContainer->AddChild("Dim")).HasBack = true;
      UIPanel& modal = Dress(manager->_panelContainer->AddChild("Modal"));
      modal.HasBack = true;
      modal.containerType = UIPanel::PanelType::PopupModal;
      // Neither reused nor a template: when asked for by name it is not opened, and nothing is
      // told.
      Dress(manager->_panelContainer->AddChild("Stray")).IsReused = false;
      const hx::Template copied("Copied",
                                [this](Object& object) { Dress(object).IsReused = false; });
      manager->_containerTemplates = {canvas.AddChild(copied).SetActive(false).Get<UIPanel>()};
    });
    kit.engine.Wait(0.3);
  }

  UIPanel& Dress(Object& object) {
    auto& panel = object.Add<UIPanel>();
    panel.controller = object.Add<Diarist>(diary);
    return panel;
  }
  std::string Told() { return std::exchange(diary, ""); }
  std::string Stack() const {
    std::string names;
    for (const Ref<UIPanel>& panel : manager->OpenedPanels()) names += panel->Owner().Name() + " ";
    return names;
  }
  std::string Drawn() const {
    std::string names;
    for (const Object* child : manager->_panelContainer->Children()) {
      if (child->IsActive()) names += child->Name() + " ";
    }
    return names;
  }
  float CoverAlpha() const { return manager->_backCover->Get<Image>()->GetColor().a; }

  // Declared before kit and so destroyed after it, because the controllers hold a reference to
  // this string.
  std::string diary;
  KitFixture kit;
  UIGameEvent& events = kit.uiEvents;
  Ref<UIManager> manager;
};

TEST_F(Panels, ReopeningDrawsAPanelOnTopButKeepsItsPlaceInTheStack) {
  EXPECT_EQ(Drawn(), "");
  events.OpenPanel("Plain");
  events.OpenPanel("Dim");
  events.OpenPanel("Plain");
  events.OpenPanel("Stray");
  // An opening first sends behind to the whole stack from the bottom up, then init to the panel.
  // Plain, opened again, therefore hears both.
  EXPECT_EQ(Told(), "Plain:init Plain:behind Dim:init Plain:behind Dim:behind Plain:init ");
  EXPECT_EQ(Drawn(), "Dim Plain ");
  EXPECT_EQ(Stack(), "Plain Dim ");

  events.ClosePanel("Modal");
  EXPECT_EQ(Stack(), "Plain Dim ") << "a closed panel is merely hidden again";
  // A name that fits no panel closes the end of the stack, which is Dim although Plain is drawn
  // above it. The panel then at the end hears front.
  events.ClosePanel("NoSuchPanel");
  EXPECT_EQ(Stack(), "Plain ");
  EXPECT_EQ(Told(), "Dim:front Plain:front ");

  UIPanelData data("Modal");
  data.strValue = "news";
  events.SetData(data);
  EXPECT_EQ(Told(), "Modal:news ");
}

TEST_F(Panels, TheCoverFollowsTheTopPanel) {
  events.OpenPanel("Dim");
  events.OpenPanel("Plain");
  kit.engine.Wait(0.3);
  EXPECT_EQ(Drawn(), "Dim Plain ");
  EXPECT_EQ(CoverAlpha(), 0);

  events.ClosePanel("");
  // No frame runs in between: when a dimmed panel comes back to the top, the cover is right behind
  // it at full alpha at once, whereas the fade-out below takes time.
  EXPECT_EQ(Drawn(), "Cover Dim ");
  EXPECT_EQ(CoverAlpha(), kDimmedAlpha);

  events.ClosePanel("");
  kit.engine.Wait(0.1);
  EXPECT_THAT(CoverAlpha(), AllOf(Gt(0), Lt(kDimmedAlpha)));
  kit.engine.Wait(0.2);
  EXPECT_EQ(Drawn(), "");
}

TEST_F(Panels, AFadeOutDoesNotHideACoverThatIsNeededAgain) {
  for (const char* name : {"Dim", "Plain", "Modal"}) events.OpenPanel(name);
  kit.engine.Wait(0.3);
  // Leaves Plain on top, which starts the fade-out. Closing Plain then calls for the cover again
  // before that fade has ended, and its end must not hide it.
  events.ClosePanel("Modal");
  events.ClosePanel("Plain");
  kit.engine.Wait(0.5);
  EXPECT_EQ(Drawn(), "Cover Dim ");
  EXPECT_EQ(CoverAlpha(), kDimmedAlpha);
}

TEST_F(Panels, ATapBesideClosesOnlyAFullyDimmedPanelThatIsNotModal) {
  // The fade runs in real time, so the 20 frames below complete the dimming though the game stands
  // still. The first tap comes too early and is ignored; of the other two, one closes Dim and one
  // meets Modal.
  Time::SetScale(0);
  events.OpenPanel("Modal");
  events.OpenPanel("Dim");
  events.ClosePanelFromBackgroud();
  EXPECT_EQ(Stack(), "Modal Dim ");
  kit.engine.Frames(20);
  events.ClosePanelFromBackgroud();
  events.ClosePanelFromBackgroud();
  EXPECT_EQ(Stack(), "Modal ");
  events.ClosePanel("Modal");
  EXPECT_EQ(Stack(), "");
}

TEST_F(Panels, ClosingATemplateByNameClosesItsTopmostCopy) {
  const Ref<UIPanel> first = manager->OpenPanel("Copied", nullptr, {});
  const Ref<UIPanel> second = manager->OpenPanel("Copied", nullptr, {});
  events.OpenPanel("Plain");
  events.ClosePanel("Copied");
  kit.engine.Frames();
  EXPECT_TRUE(first && !second);

  events.ClosePanel("Copied");
  // No copy is left by now, and Plain stays open: a template's name does not fall back to the top
  // panel as an unknown name does.
  events.ClosePanel("Copied");
  kit.engine.Frames();
  events.OpenPanel("Copied");
  EXPECT_EQ(Drawn(), "Plain Copied(Clone) ");
}

TEST_F(Panels, PanelsMayCloseOrVanishAtAnyMoment) {
  events.OpenPanel("Plain");
  events.OpenPanel("Dim");
  // Plain empties the stack in the middle of being sent behind. Dim hears front once Plain is
  // gone, is closed in turn and never hears behind; Modal then opens alone.
  manager->GetPanelByName("Plain")->controller.As<Diarist>()->onBehind = [&] {
    manager->CloseAllPanels();
  };
  Told();
  events.OpenPanel("Modal");
  EXPECT_EQ(Told(), "Plain:behind Dim:front Modal:init ");

  DestroyNow(manager->GetPanelByName("Modal")->Owner());
  events.OpenPanel("Modal");
  events.OpenPanel(PanelData());
  const UIEventData withoutData(UIEventType::HidePanel, "", nullptr);
  events.Raise(&withoutData);
  EXPECT_EQ(Stack(), "");
}

TEST_F(Panels, ListenersHearFromTheLastToTheFirstAndMayLeaveMeanwhile) {
  struct Saboteur final : GameEventListener {
    Ref<UIManager> victim;
    void OnEventRaised(const GameEventData*, const Action&) override { victim->SetEnabled(false); }
  };
  auto& saboteur = Object::Create("Saboteur").Add<Saboteur>();
  saboteur.victim = manager;
  // Registered after the manager, it is told first and disables the manager, which must then miss
  // the event already under way.
  events.RegisterListener(saboteur);
  events.OpenPanel("Plain");
  EXPECT_EQ(Stack(), "");
}

TEST_F(Panels, BlockersComeAndGoByName) {
  manager->ShowFrontCover(true, "ad");
  manager->ShowFrontCover(false, "ad");
  manager->ShowFrontCover(true, "ad");
  manager->ShowFrontCover(true, "ad");
  kit.engine.Frames(2);
  ASSERT_EQ(manager->_blockerContainer->ChildCount(), 1);
  EXPECT_TRUE(manager->_blockerContainer->FindChild("ad")->IsActive());
}

TEST_F(Panels, ANativeDialogRunsTheActionOfItsButton) {
  events.ShowNativeDialogPopup(
      "Title", "Sure?", "Yes", "No", [&] { diary += "yes"; }, [&] { diary += "no"; },
      [&] { diary += "dismissed"; });
  kit.Click("No");
  kit.engine.Wait(1);
  EXPECT_EQ(Told(), "no");
}

}  // namespace
}  // namespace BriskoSDK::test
