/*
 * Plays one music track at a time and a limited number of overlapping effects. OnStart makes the
 * sources and loads both clip folders, so it must run before anything is played. A change of track
 * goes through a fade: PlayBGM notes the next name, and OnFrame lowers the volume and then starts
 * it.
 */
#include "game/core/audio_manager.h"

#include "game/core/delay_action.h"
#include "game/profile/player_data_manager.h"

namespace qb {

void AudioManager::OnStart() {
  if (!CheckInstance()) return;
  Node& node = GetNode();
  node.MakePersistent();
  audioListener = node.Add<AudioListener>();

  bgmSource = node.Add<AudioSource>();
  bgmSource->loop = true;
  for (int i = 0; i < SE_SOURCE_NUM; ++i) seSourceList.emplace_back(node.Add<AudioSource>());
  ChangeVolumeBGM(PlayerDataManager::Instance()->GetBGMVolume());
  ChangeVolumeSE(PlayerDataManager::Instance()->GetSEVolume());

  bgmDic = LoadClips(BGM_PATH);
  seDic = LoadClips(SE_PATH);
}

AudioManager::Clips AudioManager::LoadClips(const std::string& folder) {
  Clips clips;
  // If two clips share a name, the later one wins.
  for (const auto& clip : AudioClip::LoadFolder(folder)) clips[clip->name] = clip;
  return clips;
}

void AudioManager::PlayBGM(const std::string& bgmName, float fadeSpeedRate) {
  const auto track = bgmDic.find(bgmName);
  if (track == bgmDic.end()) return Log::Info("{}という名前のBGMがありません", bgmName);

  if (!bgmSource->IsPlaying()) {
    nextBGMName.clear();
    bgmSource->clip = track->second;
    bgmSource->Play();
  } else if (bgmSource->clip->name != bgmName) {
    // Just the latest request is kept: asking for B and then C while A fades plays C.
    nextBGMName = bgmName;
    FadeOutBGM(fadeSpeedRate);
  }
}

void AudioManager::FadeOutBGM(float fadeSpeedRate) {
  bgmFadeSpeedRate = fadeSpeedRate;
  isFadeOut = true;
}

void AudioManager::OnFrame() {
  if (!isFadeOut) return;
  // At a rate of 0.9, a track at volume 0.9 fades out in about one second; at 0.3 it takes three.
  bgmSource->volume -= Time::Delta() * bgmFadeSpeedRate;
  if (bgmSource->volume > 0) return;

  // Stopping first lets PlayBGM start the next track at once, and the volume must be back up
  // before it does.
  StopBGM();
  ChangeVolumeBGM(PlayerDataManager::Instance()->GetBGMVolume());
  isFadeOut = false;
  if (!nextBGMName.empty()) PlayBGM(std::exchange(nextBGMName, {}));
}

void AudioManager::StopBGM() { bgmSource->Stop(); }

void AudioManager::RestartBGM() { bgmSource->Play(); }

void AudioManager::PlaySE(const std::string& seName, float delay) {
  const auto effect = seDic.find(seName);
  if (effect == seDic.end()) return Log::Info("{}という名前のSEがありません", seName);
  // The idle source is picked when the delay ends, not when the effect is asked for.
  StartRoutine(DelayAction::Delay(delay, [this, clip = effect->second] { PlayOnIdleSource(clip); }));
}

void AudioManager::PlayOnIdleSource(const std::shared_ptr<AudioClip>& clip) {
  const auto idle = std::ranges::find_if(seSourceList, [](const auto& source) { return !source->IsPlaying(); });
  // With every source busy, the effect is dropped.
  if (idle == seSourceList.end()) return Log::Error("AudioSource is Over");
  (*idle)->clip = clip;
  (*idle)->Play();
}

void AudioManager::ChangeVolumeBGM(float BGMVolume) { bgmSource->volume = BGMVolume; }

void AudioManager::ChangeVolumeSE(float SEVolume) {
  for (const auto& source : seSourceList) source->volume = SEVolume;
}

void AudioManager::SwitchAudioListener(bool s) {
  if (audioListener) audioListener->SetEnabled(s);
}

}  // namespace qb
