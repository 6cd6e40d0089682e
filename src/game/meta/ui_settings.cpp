/*
 * Keeps the sound and vibration switches in storage as 1 or 0, each with a mark that shows while
 * it is off. Toggling writes storage before refreshing the live state, which is the volume or
 * `PlayerData::vibrateOn`.
 */
#include "engine/storage/stored.h"
#include "game/core/player_data.h"
#include "game/meta/switches.h"
#include "game/meta/ui.h"
#include "sdk/device/vibration.h"

using namespace hx;
using namespace Switches;

namespace {

constexpr int kConfirmingVibrationMs = 20;

void SetSwitch(std::string_view key, Object& offMark, bool on) {
  Stored::SetInt(key, on ? 1 : 0);
  offMark.SetActive(!on);
}

}  // namespace

void UI::LoadSwitches() {
  ApplyVolume();
  PlayerData::vibrateOn = Stored::GetInt(kVibrationKey, 1);
}

void UI::OpenNewSettingBox() {
  // Writes back the value just read, which brings the mark in line with storage before the box
  // appears.
  SetSwitch(kSoundKey, *soundoff, IsOn(kSoundKey));
  SetSwitch(kVibrationKey, *vibrateoff, IsOn(kVibrationKey));
  ApplyVolume();
  settingBox->SetActive(!settingBox->IsActive());
  PlayClickSound();
}

void UI::CloseNewSettingBox() {
  settingBox->SetActive(false);
  PlayClickSound();
}

void UI::SoundsClicked() {
  const bool on = !IsOn(kSoundKey);
  SetSwitch(kSoundKey, *soundoff, on);
  ApplyVolume();
  // Comes after ApplyVolume so that the click confirms the new setting; switching off plays none.
  if (on) PlayClickSound();
}

void UI::VibrateClicked() {
  const bool on = !IsOn(kVibrationKey);
  SetSwitch(kVibrationKey, *vibrateoff, on);
  PlayerData::vibrateOn = on ? 1 : 0;
  PlayClickSound();
  if (on) BriskoSDK::Vibrations::Vibration::Vibrate(kConfirmingVibrationMs);
}
