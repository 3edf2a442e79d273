/*
 * Reads an effect from JSON into a reusable description, then builds emitters and audio sources on
 * nodes from it. Styles are shared between the effect, those derived from it and the emitters
 * built, so a change to one would show in all of them.
 */
#include "engine/anim/effect.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/base/json.h"
#include "engine/world/resources.h"

namespace qb {
namespace {

constexpr float HEARING_RANGE = 60;

const Effect& Required(const std::string& path) {
  if (const auto effect = Resources::Load<Effect>(path)) return *effect;
  throw std::runtime_error("there is no effect \"" + path + "\"");
}

Effect ReadEffect(const Json& json) {
  Effect effect;
  // Only the styles are inherited, not the sounds, tint or autoplay. Own emitters follow them, so
  // the first inherited one still lands on the root node.
  if (json.contains("like")) effect.styles = Required(json["like"]).styles;
  for (const Json& emitter : json.value("emitters", Json::array())) {
    effect.styles.push_back(std::make_shared<ParticleStyle>(ParticleStyle::Read(emitter)));
  }
  // BuildOn returns the emitter of the first style, so there has to be one, whether inherited or
  // its own.
  if (effect.styles.empty()) throw std::runtime_error("an effect needs an emitter");
  for (const Json& clip : json.value("sounds", Json::array())) {
    effect.sounds.push_back({clip, json.value("loopSounds", false)});
  }
  if (json.contains("tint")) effect.tint = json["tint"].get<Color>();
  effect.playsWhenShown = json.value("autoplay", false);
  return effect;
}

}  // namespace

std::shared_ptr<Effect> Effect::Load(const std::string& path) {
  std::shared_ptr<Effect> effect;
  Assets::ReadJson("effects/" + path + ".json",
                   [&](const Json& json) { effect = std::make_shared<Effect>(ReadEffect(json)); });
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
  // "Particles/HomeRun" gives "HomeRun".
  if (effect) effect->name = path.substr(path.rfind('/') + 1);
  return effect;
}

ParticleEmitter& Effect::BuildOn(Node& node) const {
  node.SetName(name);
  for (size_t i = 0; i < styles.size(); ++i) {
    auto& emitter = (i == 0 ? node : node.AddChild(styles[i]->name)).Add<ParticleEmitter>(styles[i]);
    emitter.playsWhenShown = playsWhenShown;
    if (tint && styles[i]->isTintable) emitter.SetStartColor(*tint);
  }
  for (const Sound& sound : sounds) {
    auto& source = node.Add<AudioSource>();
    source.clip = Resources::Load<AudioClip>(sound.clip);
    source.loop = sound.loops;
    source.range = HEARING_RANGE;
  }
  return *node.Get<ParticleEmitter>();
}

ParticleEmitter& AddEffect(Node& parent, const std::string& path) {
  // Looked up before the node is made, so a missing effect throws without leaving an empty child
  // on the parent.
  const Effect& effect = Required(path);
  return *Node::Instantiate([&](Node& root) { effect.BuildOn(root); }, &parent).Get<ParticleEmitter>();
}

}  // namespace qb
