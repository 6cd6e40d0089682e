#include "engine/audio/sound_device.h"

#include <stdexcept>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/synthesis.h"

namespace hx {
namespace {

constexpr uint16_t kBufferSamples = 512;  // 11 ms: a bounce is heard in the frame that shows it

void Fill(void* mixer, uint8_t* bytes, int size) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

void IgnoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

// The sound library that SDL loads on demand prints its own complaints, several lines of them when
// there is no sound card. The reason that SDL gives is enough.
void SilenceAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  // The handle stays open, so that the handler outlives SDL's own use of the library.
  void* library = dlopen("libasound.so.2", RTLD_LAZY);
  if (!library) return;
  if (auto* setHandler =
          reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
    setHandler(IgnoreAlsaComplaint);
  }
}

}  // namespace

SoundDevice::SoundDevice() {
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = kBufferSamples,
                             .callback = Fill,
                             .userdata = &mixer};
  _id = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, 0);
  if (_id == 0) {
    const std::runtime_error error(SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw error;
  }
  SDL_PauseAudioDevice(_id, 0);
}

SoundDevice::~SoundDevice() {
  SDL_CloseAudioDevice(_id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace hx
