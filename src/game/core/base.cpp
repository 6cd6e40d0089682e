/*
 * Loads the player's saved data, looks up the current level's type and colour, and takes a round
 * from the start request to the event that announces it. GetBaseData runs on creation and again in
 * StartGame, ahead of the stamina check, so the check and the level build see freshly loaded
 * values. The game mode, level type, colour and smash count are static, so they carry over from
 * one instance to the next.
 */
#include "game/core/base.h"

#include <algorithm>

#include "base/clock.h"
#include "base/static_reset.h"
#include "engine/scene/engine.h"
#include "engine/storage/stored.h"
#include "engine/ui/label.h"
#include "game/core/config.h"
#include "game/core/mc.h"
#include "game/core/objects.h"
#include "game/meta/shop.h"
#include "game/meta/skin_setting.h"
#include "game/meta/skins_list_info.h"
#include "game/meta/start_game_with_animation.h"
#include "game/meta/ui.h"
#include "game/view/change_themes.h"
#include "game/view/main_camera.h"
#include "game/view/now_skin_index.h"
#include "shared/language_localization_manager.h"

using namespace hx;

namespace {

constexpr char kGiftScreenShownKey[] = "2018.11.8GiftUIHasShow";

const StaticReset kReset{
    [] { Base::GameMode = Base::gametype = Base::currentColor = Base::forceCount = 0; }};

}  // namespace

void Base::OnCreate() {
  Engine::Current().targetFrameRate = kFrameRate;
  // The wipe has to come before GetBaseData, or the old values would be loaded first. The flag is
  // cleared as it is read.
  if (std::exchange(reset, false)) Stored::DeleteAll();
  GetBaseData();
}

void Base::OnStart() {
  // `currentLevel` counts from 0: with a GiftStartLevel of 5 this first holds at index 5, the
  // sixth level.
  if (currentLevel + 1 > Config::Variable(Config::GiftStartLevel) &&
      Stored::GetInt(kGiftScreenShownKey) == 0) {
    Stored::SetInt(kGiftScreenShownKey, 1);
  }

  if (std::exchange(mc::go2Next, false)) {
    _mainCamera->isFolloving = true;
    UI::Instance()->GamePlay();
  } else if (const Ref<Theme> theme = ChangeThemes::m_chooseTheme()) {
    ThemeChangeFirstPlatform();
    HidePlatformsObjectOnStart(theme->m_ThemeType);
  }
}

void Base::StartGame() {
  const DateTime now = WallClock::LocalNow();
  startTime = DateText(now);
  Stored::SetString("startTime", startTime);
  deletePlatforms();
  GetBaseData();
  // Leaving here keeps the stored failure count and the attempt counters as they are, and raises
  // no start event.
  if (!HasStamina()) return SendPlayerToShop();

  CreateLevel();
  mc::Instance()->setStartUp = true;
  forceCount = 0;
  // PlanGrades reads this count while CreateLevel runs, so clearing it any earlier would lose the
  // easing.
  Stored::SetInt("FailCount", 0);
  ClearAttemptCounters();
  mc::startTime = now;

  if (GameMode != 0) {
    if (evGameStarted) evGameStarted->Raise();
  } else if (evLevelStarted) {
    evLevelStarted->Raise(currentLevel + 1);
  }
}

// The menus have been cleared away for the round, so they are put back for when the shop closes.
void Base::SendPlayerToShop() {
  mc::Instance()->isGameStarted = false;
  UI& ui = *UI::Instance();
  SetShown(ui.InfoBox, false);
  SetShown(ui.MM, true);
  ui.showMainMenu();
  if (const auto start = Find<startGameWithAnimation>(Search::IncludeInactive)) {
    start->Owner().SetActive(true);
  }
  if (ui.shopShowControll) ui.shopShowControll->ShowShop(1);
}

void Base::deletePlatforms() {
  for (size_t i = 1; i < platforms.size(); ++i) Destroy(platforms[i]);
}

void Base::GetBaseData() {
  Load();
  if (const Ref<UI> ui = UI::Instance()) ui->updateDataCurrency();

  // This is the normal table even for a hell stage; CreateLevel chooses table and row again before
  // it builds.
  currentdata = &Config::Instance().basedata();
  const int row = Config::LevelRow(currentLevel);
  gametype = currentdata->getInt(row, "type");
  currentColor = currentdata->getInt(row, "color");
  ShowLevelLabels();
}

void Base::ShowLevelLabels() {
  const bool isChallenge = gametype == kChallengeLevel;
  if (const Ref<mc> ball = mc::Instance()) {
    for (const Ref<Label>& label : {ball->scoreText, ball->levelFrom, ball->levelTo}) {
      if (label) label->SetColor(isChallenge ? kWhite : kBlack);
    }
  }
  const Ref<UI> ui = UI::Instance();
  if (isChallenge && ui && ui->stageText) {
    ui->stageText->SetText(LanguageLocalizationManager::Instance()->GetString("CHALLENGE"));
    ui->stageText->Owner().SetActive(true);
  }
}

void Base::Revive(int /*layerIndex*/) { currentAngle = 0; }

// The size is made signed before the subtraction, so an empty list gives -1 and then 0, not a huge
// unsigned number.
int Base::LastLayerIndex() const { return std::max(static_cast<int>(platforms.size()) - 1, 0); }

void Base::UISetSkin(int skinId) {
  if (SkinsListInfo::InScene()) {
    // A skin that cannot be shown is not stored either.
    if (!UITestSkin(skinId)) return;
  } else {
    // Without a skin display here the choice is still kept, for the next game scene to show.
    if (skinId < 0 || skinId >= kSlots) return;
    NowSkinIndex::FindOrCreate().NowIndex = skinId;
  }
  currentSkin = skinId;
  Stored::SetInt("currentSkin", skinId);
}

bool Base::UITestSkin(int skinId) { return SkinsListInfo::ShowSkin(skinId); }

void Base::SetSkinData(int skinId, bool got) {
  // The string holds one character per skin: marking id 2 as owned turns "1000" into "1010". An id
  // outside it stores nothing, but the list is still refreshed.
  if (skinId >= 0 && skinId < std::ssize(strSkin)) {
    strSkin[skinId] = got ? '1' : '0';
    Stored::SetString("strSkin", strSkin);
  }
  // Found by its type, so that it is up to date whatever its name and also while it is hidden.
  if (const auto list = Find<SkinSetting>(Search::IncludeInactive)) list->UpdateCells(false);
}
