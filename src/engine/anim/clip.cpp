/*
 * Fills clips with pose, property and travel curves and with cues, by chained calls or from JSON
 * that goes through the same calls. Whatever has a time passes through LastUntil, so the length
 * grows to cover it and never shrinks. Pose curves for one target share a track, while property
 * tracks pile up in call order. A ClipSet keeps the clips of one file by name and hands them out
 * read-only.
 */
#include "engine/anim/clip.h"

#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/lists.h"
#include "engine/world/resources.h"

namespace qb {
namespace {

VectorCurve Along(Vec3 axes, const Curve& curve) {
  VectorCurve spread;
  for (const Curve::Key& key : curve.Keys()) spread.AddKey(key.time, axes * key.value, key.ease);
  return spread;
}

// "length" is only a lower bound: 0.6 stays 0.6 when the last key is at 0.3, but becomes 0.8 when
// a key lies at 0.8.
Clip ReadClip(const Json& json) {
  Clip clip(json.value("length", 0.0f));
  if (json.value("loop", false)) clip.Loop();
  // items() refers to the object without keeping it alive, so the object needs a name that
  // outlasts the loop.
  const Json tracks = json.value("tracks", Json::object());
  for (const auto& [target, track] : tracks.items()) {
    if (track.contains("move")) clip.Move(target, VectorCurve::Read(track["move"]));
    if (track.contains("turn")) clip.Turn(target, VectorCurve::Read(track["turn"]));
    if (track.contains("scale")) clip.Stretch(target, VectorCurve::Read(track["scale"]));
  }
  for (const Json& event : json.value("events", Json::array())) {
    clip.Raise(event.at(0), event.at(1), event.size() > 2 ? event[2].get<int>() : 0);
  }
  return clip;
}

}  // namespace

Clip& Clip::Loop() {
  loops = true;
  return *this;
}

Clip& Clip::Move(const std::string& target, VectorCurve offset) {
  return SetPoseCurve(target, &PoseTrack::move, std::move(offset));
}

Clip& Clip::Turn(const std::string& target, VectorCurve degrees) {
  return SetPoseCurve(target, &PoseTrack::turn, std::move(degrees));
}

Clip& Clip::Stretch(const std::string& target, VectorCurve factors) {
  return SetPoseCurve(target, &PoseTrack::scale, std::move(factors));
}

Clip& Clip::Roll(const std::string& target, const Curve& degrees) { return Turn(target, Along(FORWARD, degrees)); }
Clip& Clip::Scale(const std::string& target, const Curve& factor) { return Stretch(target, Along(Vec3(1), factor)); }

Clip& Clip::Show(std::string target, float from, float to) {
  const auto apply = [from, to](Node& node, float time) { node.SetActive(time >= from && time < to); };
  propertyTracks.push_back({std::move(target), apply});
  // With no end given, only `from` counts, since an infinite length would leave the clip without
  // an end. Otherwise the clip reaches `to`, the first moment at which the target is hidden again.
  return LastUntil(std::isinf(to) ? from : to);
}

Clip& Clip::Drive(std::string target, std::function<void(Node&, float)> set, Curve values) {
  const auto apply = [set, values](Node& node, float time) { set(node, values.Evaluate(time)); };
  propertyTracks.push_back({std::move(target), apply});
  return LastUntil(values.EndTime());
}

Clip& Clip::Travel(VectorCurve offset) {
  travel = std::move(offset);
  return LastUntil(travel.EndTime());
}

Clip& Clip::Raise(float time, std::string name, int argument) {
  return AddCue({.time = time, .name = std::move(name), .argument = argument});
}

Clip& Clip::Call(float time, Action action) { return AddCue({.time = time, .action = std::move(action)}); }

// Finds or creates the target's track and replaces one part of it, so a second Move on a target
// discards the first but leaves its Turn alone.
Clip& Clip::SetPoseCurve(const std::string& target, VectorCurve PoseTrack::*part, VectorCurve curve) {
  PoseTrack* track = FindIf(poseTracks, [&](const PoseTrack& known) { return known.target == target; });
  if (!track) track = &poseTracks.emplace_back(PoseTrack{target});
  track->*part = std::move(curve);
  return LastUntil((track->*part).EndTime());
}

Clip& Clip::AddCue(Cue cue) {
  LastUntil(cue.time);
  // The upper bound puts a cue behind those of equal time, so cues at one moment keep the order in
  // which they were added.
  const auto place = std::ranges::upper_bound(cues, cue.time, {}, &Cue::time);
  cues.insert(place, std::move(cue));
  return *this;
}

Clip& Clip::LastUntil(float time) {
  length = std::max(length, time);
  return *this;
}

std::shared_ptr<ClipSet> ClipSet::Load(const std::string& path) {
  auto set = std::make_shared<ClipSet>();
  set->path = path;
  const auto read = [&](const Json& json) {
    for (const auto& [name, clip] : json.items()) set->clips[name] = std::make_shared<Clip>(ReadClip(clip));
  };
  return Assets::ReadJson("models/" + path + ".json", read) ? set : nullptr;
}

const SharedClip& ClipSet::Get(const std::string& name) const {
  const auto found = clips.find(name);
  if (found == clips.end()) throw std::out_of_range(path + " has no clip \"" + name + "\"");
  return found->second;
}

}  // namespace qb
