/*
 * Plays voices through OpenAL. A clip's samples go into one buffer that its voices share, and a
 * voice is an OpenAL source looked up by a number that counts up from 1. Ended voices keep their
 * source until the next Start clears them out. The device object owns the OpenAL device and
 * context that Open hands it.
 */
#include "engine/audio/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <map>

#include "engine/base/log.h"

namespace qb {
namespace {

class OpenAlDevice final : public SoundDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);  // The mixer has already worked distance into the gain.
  }

  // The order matters: OpenAL refuses to delete a buffer that a source still uses, a context
  // should not be current when it is destroyed, and a device closes only once its contexts are
  // gone.
  ~OpenAlDevice() override {
    for (const auto& [voice, source] : sources) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  void Preload(const std::shared_ptr<AudioClip>& clip) override {
    if (buffers.contains(clip)) return;
    // Noted before reading, so that a file that fails is reported once and stays silent.
    ALuint& buffer = buffers[clip];
    const std::vector<int16_t> samples = clip->ReadSamples();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->sampleRate);
  }

  int Start(const std::shared_ptr<AudioClip>& clip, float from, const VoiceSettings& settings) override {
    // Guarantees the entry that `buffers.at` reads below, and returns at once for a clip already
    // loaded.
    Preload(clip);
    // Sources are limited in number, so ended ones are given back before a new one is asked for.
    FreeEndedVoices();
    const int voice = ++lastVoice;
    ALuint source = 0;
    alGenSources(1, &source);
    // The number is returned even so: being above 0, it keeps the mixer from trying again each
    // frame, and Adjust and Stop ignore a number without an entry.
    if (!alIsSource(source)) return voice;  // Every voice is taken: this sound goes unheard.

    sources[voice] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers.at(clip)));
    // Positions count from the listener, so the direction in the settings can be used as it is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_SEC_OFFSET, from);
    // Set before playing, so that the first samples already have the right gain and pitch.
    Adjust(voice, settings);
    alSourcePlay(source);
    return voice;
  }

  void Adjust(int voice, const VoiceSettings& settings) override {
    if (!sources.contains(voice)) return;
    const ALuint source = sources.at(voice);
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
    // OpenAL is right-handed: its listener looks along -z.
    alSource3f(source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
  }

  void Stop(int voice) override {
    if (sources.contains(voice)) alSourceStop(sources.at(voice));
  }

  void SetMuted(bool muted) override { alListenerf(AL_GAIN, muted ? 0 : 1); }

 private:
  void FreeEndedVoices() {
    std::erase_if(sources, [](const auto& entry) {
      // Preset to stopped, so that a source whose state can't be read is cleared out too.
      ALint state = AL_STOPPED;
      alGetSourcei(entry.second, AL_SOURCE_STATE, &state);
      if (state != AL_PLAYING) alDeleteSources(1, &entry.second);
      return state != AL_PLAYING;
    });
  }

  ALCdevice* device;
  ALCcontext* context;
  // The shared pointers keep each loaded clip alive as long as the device.
  std::map<std::shared_ptr<AudioClip>, ALuint> buffers;
  std::map<int, ALuint> sources;
  int lastVoice = 0;
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
  if (ALCdevice* device = alcOpenDevice(nullptr)) {
    if (ALCcontext* context = alcCreateContext(device, nullptr)) return std::make_unique<OpenAlDevice>(device, context);
    alcCloseDevice(device);
  }
  Log::Info("There is no sound device; playing silently.");
  return nullptr;
}

}  // namespace qb
