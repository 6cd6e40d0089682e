#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "game/meta/ui_callback.h"
#include "game/meta/widgets.h"
#include "shared/singleton_manager.h"

class addGiftItem;
class colorManager;
class HellInfoPanel;
class MessageBoxPanel;
class ShopShowControll;
class SoundManager;

/// The game scene's screen controller: switches screens and boxes, keeps the counters up to date,
/// and runs message boxes, rewarded videos and the revive.
class UI : public SingletonManager<UI> {
 public:
  /// What a rewarded video is watched for. The gift table holds these as numbers.
  enum VideoKind {
    kNoVideo = 0,
    kVideoForStamina = 1,
    kVideoForReviveMoney = 2,
    kVideoForFreeRevive = 3,
    kVideoForThreeRevives = 4,
    kVideoForTicket = 5,
  };

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // The round

  /// Clears the menus away and starts the round.
  void GamePlay();
  /// Hides what should not stay up once the ball is on its way.
  void Play();
  void Mc_OnHellScoreChanged(int current, int remaining);

  // Screens and boxes

  void showMainMenu();
  /// Makes room for one of the children of `secondFuncBox`.
  void OpenSecondBox();
  void CloseSecondBox();
  void CloseSecondBoxChild();
  void opengift();
  void OpenGiftBox(int kind = 0);
  void CloseGiftBox(int kind = 0);
  void OpenResourceBox(int kind);
  void CloseRsourceBox();
  void OpenSkinBox();
  void CloseSkinBox();
  void UpdateSkinBox();
  void showSkillInfoBox();
  void closeSkillInfoBox();
  /// Explains instead when the player has not reached the hell stages yet.
  void showHellModeBox();
  void closeHellModeBox();
  void ClickProtectionToggle(bool on);
  void ShopClicked();
  void PlayClickSound();

  // Skins

  /// Opens the popup that tells how far a locked skin is from being unlocked.
  void showSkin(int skinId, int now, int need, const std::string& text);
  void closeSkinShow();
  void showSkinChance();
  void closeSkinChance();

  // Settings

  /// Opens the settings box, or closes it when it is open.
  void OpenNewSettingBox();
  void CloseNewSettingBox();
  void SoundsClicked();
  void VibrateClicked();

  // Counters

  void updateDataSpirit();
  void updateRivive();
  void updateDataCurrency();

  // Message boxes. A request is dropped while the box is showing.

  void MessageBox(const std::string& text, const std::string& title, UI_Callback::Click callback);
  /// The callbacks close the box themselves. A negative `iconId` shows no icon.
  void MessageBoxYes_No(const std::string& text, const std::string& title, UI_Callback::Click yes,
                        UI_Callback::Click no, int iconId);
  /// Kind 1 leaves a yes/no box open.
  void CloseMessageBox(int kind);

  // Rewarded videos

  /// Plays a video for the reward of a `VideoKind`.
  void OpenNOADBox(int kind, int unused = 0);
  void OnRewarded(bool rewarded);
  /// Grants the pending reward.
  void CloseNOADBox();
  void seeADGetTickets();
  /// Counts a video of a gift that takes several; `counter` becomes 1 when enough were watched.
  void ADSLimitAdd(int& counter);

  // Reviving

  /// Prices the next revive and shows the price.
  void ShowRevive(float unused = 0);
  void ShowReviveGuild(float unused = 0);
  /// Revives a dead ball, for free when `instant`. Opens the shop when the player cannot pay.
  void Revive(bool instant);

  /// The form in which times are stored.
  static std::string toString(hx::DateTime time);
  static std::optional<hx::DateTime> toDataTime(std::string_view text);

  hx::Ref<hx::Canvas> _scaler;
  hx::Ref<colorManager> _colorManager;
  hx::Ref<SoundManager> _soundManager;
  hx::Ref<addGiftItem> _giftShop;
  hx::Ref<MessageBoxPanel> messagebox;
  hx::Ref<ShopShowControll> shopShowControll;
  hx::Ref<HellInfoPanel> HelInfoBox;
  /// The start screen, the in-round screen and the menu strip.
  hx::Ref<hx::Object> mainScence, gameScence, MM;
  hx::Ref<hx::Object> clickProtection;
  hx::Ref<hx::Object> secondFuncBox;
  hx::Ref<hx::Object> skinBox, ShopBox, hellModeBox, skillInfoBox, skinChanceBox, settingBox;
  hx::Ref<hx::Object> soundoff, vibrateoff;
  hx::Ref<hx::Object> InfoBox;
  hx::Ref<hx::Object> skinTip;
  hx::Ref<hx::Image> skinIcon;
  hx::Ref<hx::Label> skinText;
  hx::Ref<hx::Label> reviveCountText;
  hx::Ref<hx::Animator> skinsComingSoon;
  hx::Ref<hx::Label> stageText;
  hx::Ref<hx::Label> spiritCount, spiritRemainTime;
  hx::Ref<hx::Label> ReviveCount;
  hx::Ref<hx::Object> _VIP_Button;
  /// The backgrounds of gift cells.
  std::vector<hx::Sprite> UIIMGS;
  hx::Ref<hx::Label> hellTickets;
  /// The locked-skin popup: its description, its progress, and one preview per skin id.
  hx::Ref<hx::Label> SKINSSHOWTEXT, SKINSSHOWTRATEEXT;
  hx::Ref<hx::Object> SKINSSHOWTBAR;
  hx::Ref<hx::Image> SKINSSHOWTBARIMG;
  std::vector<hx::Ref<hx::Object>> SKINSLIST;
  /// What is shown, and what is hidden, while that popup is open.
  std::vector<hx::Ref<hx::Object>> SKINSHOWLIST, SKINHIDELIST;
  /// Entry 0 stands for an unavailable skin, entry s + 1 for skin s.
  std::vector<hx::Sprite> icons;

  /// 0 plain, 1 yes/no.
  int messageboxType = 0;
  /// What the next revive costs.
  int _reviveMoneyCount = 0;
  /// The kind of video being shown, and the kind whose reward is pending.
  int ADTYPE = kNoVideo;
  int ADRESULT = kNoVideo;

 private:
  void LoadSwitches();
};
