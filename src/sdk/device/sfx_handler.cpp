#include "sdk/device/sfx_handler.h"

#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {
namespace {

std::string NameOf(SFXType type) {
  switch (type) {
    case SFXType::None: return "None";
    case SFXType::ButtonClick: return "ButtonClick";
    case SFXType::Notification: return "Notification";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace

const SFXConfigItem* SFXConfig::GetSFXConfigItem(SFXType type) const {
  for (const SFXConfigItem& item : sfxConfigItems) {
    if (item.sfxType == type) return &item;
  }
  return nullptr;
}

const SFXConfigItem* SFXHandler::ItemOrError(SFXType type) const {
  const SFXConfigItem* item = _sfxConfig ? _sfxConfig->GetSFXConfigItem(type) : nullptr;
  if (!item) BriskoMeta::LogError("SFXConfigItem not found for sfxType: " + NameOf(type));
  return item;
}

void SFXHandler::PlaySFX(SFXType type) {
  if (const auto* item = ItemOrError(type))
    PlaySFXInternal(item->audioClip, item->volume, item->pitch);
}

void SFXHandler::PlaySFX(SFXType type, float volume, float pitch) {
  if (const auto* item = ItemOrError(type)) PlaySFXInternal(item->audioClip, volume, pitch);
}

void SFXHandler::PlaySFXInternal(Ref<AudioClip> clip, float volume, float pitch) {
  if (!_isSoundOn || !config || !config->enabled) return;
  AudioSource& source = FreeSource();
  source.pitch = pitch;
  source.volume = volume;
  source.PlayOneShot(clip);
}

AudioSource& SFXHandler::FreeSource() {
  for (const Ref<AudioSource>& source : _audioSources) {
    if (!source->IsPlaying()) return *source;
  }
  return *_audioSources.emplace_back(Owner().Add<AudioSource>());
}

void SFXHandler::SetSFXEnabled(bool isEnabled) {
  _isSoundOn = isEnabled;
  if (isEnabled) return;
  for (const Ref<AudioSource>& source : _audioSources) source->Stop();
}

}  // namespace BriskoSDK
