/*
 * Plays one of a holder's sources, chosen by pointer to member.
 */
#include "game/view/sound_manager.h"

#include "engine/audio/audio_source.h"

void SoundManager::Play(hx::Ref<SoundManager> holder, Source SoundManager::*sound) {
  if (!holder) return;
  if (const Source source = (*holder).*sound) source->Play();
}
