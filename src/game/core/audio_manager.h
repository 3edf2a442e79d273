#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/core/scene_singleton.h"
#include "game/core/service_order.h"

namespace qb {

// Plays the music and the shared sound effects by clip name, at the profile's volumes. It outlives every scene.
// Whatever sounds from a place on the stage has an AudioSource of its own instead.
class AudioManager : public SceneSingleton<AudioManager> {
 public:
  static constexpr char BGM_PATH[] = "Audio/BGM";
  static constexpr char SE_PATH[] = "Audio/SE";
  static constexpr float BGM_FADE_SPEED_RATE_HIGH = 0.9f;  // volume lost each second
  static constexpr float BGM_FADE_SPEED_RATE_LOW = 0.3f;
  static constexpr int SE_SOURCE_NUM = 10;  // effects that can sound at once

  // Fades the running track out first. Asking for the running track does nothing, even while it fades.
  void PlayBGM(const std::string& bgmName, float fadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH);
  void FadeOutBGM(float fadeSpeedRate);
  void StopBGM();
  void RestartBGM();  // from the beginning

  void PlaySE(const std::string& seName, float delay = 0);

  // These take effect at once and do not touch the profile.
  void ChangeVolumeBGM(float BGMVolume);
  void ChangeVolumeSE(float SEVolume);

  // Off while the local unit's camera does the listening.
  void SwitchAudioListener(bool s);

 protected:
  void OnStart() override;
  void OnFrame() override;
  int HookOrder() const override { return ServiceOrder::AUDIO; }

 private:
  using Clips = std::map<std::string, std::shared_ptr<AudioClip>>;

  static Clips LoadClips(const std::string& folder);
  void PlayOnIdleSource(const std::shared_ptr<AudioClip>& clip);

  float bgmFadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH;
  std::string nextBGMName;  // plays when the fade ends
  bool isFadeOut = false;
  Ref<AudioSource> bgmSource;
  std::vector<Ref<AudioSource>> seSourceList;
  Clips bgmDic;
  Clips seDic;
  Ref<AudioListener> audioListener;
};

}  // namespace qb
