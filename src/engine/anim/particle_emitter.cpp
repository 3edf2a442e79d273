/*
 * Keeps no particles between frames: it stores runs, each with a seed, a start and a stop, and
 * derives the living particles from them and the clock whenever they are asked for. Play and Stop
 * only edit the runs, across all emitters in the node's tree. Trailing styles also need the node's
 * past positions, which Paint records as footprints and looks up by each particle's time of birth.
 */
#include "engine/anim/particle_emitter.h"

#include "engine/render/sprite.h"
#include "engine/world/resources.h"

namespace qb {
namespace {

using Facing = ParticleStyle::Facing;

// An emitter stands still when it covers less than this distance in this many seconds.
constexpr float STANDSTILL = 0.1f;
constexpr float GLANCE = 0.1f;

// The directions of a particle's right and top edges, before its roll.
std::pair<Vec3, Vec3> Axes(Facing facing, Vec3 velocity, const View& view) {
  if (facing == Facing::Ground) return {RIGHT, FORWARD};
  if (facing == Facing::Upright) return {view.right, UP};
  // The heading is the velocity as seen on screen. It is zero for a particle that flies straight
  // at the viewer, which then stands upright. A heading of (1, 0) turns the top edge to view.right
  // and the right edge to -view.up.
  const Vec2 heading = Normalized(Vec2(Dot(velocity, view.right), Dot(velocity, view.up)));
  if (facing == Facing::Viewer || IsZero(heading)) return {view.right, view.up};
  return {view.right * heading.y - view.up * heading.x, view.right * heading.x + view.up * heading.y};
}

uint64_t NewSeed() {
  // One counter serves all emitters, so runs that begin in the same frame still get different
  // seeds.
  static uint64_t plays = 0;
  return ++plays << 32;  // leaves room for the numbers of a run's particles
}

}  // namespace

void ParticleEmitter::Play() {
  for (const auto& emitter : GetNode().GetAllInChildren<ParticleEmitter>()) emitter->PlayAlone();
}

void ParticleEmitter::PlayAlone() {
  if (!IsLive() || (style->loops && IsPlaying())) return;
  // Finished runs are dropped here, so repeated bursts do not pile up. Those still under way stay,
  // and bursts can overlap.
  std::erase_if(runs, [this](const ParticleRun& run) { return run.IsOver(*style, Clock()); });
  runs.push_back({.seed = NewSeed(), .start = Clock()});
}

void ParticleEmitter::Stop() {
  for (const auto& emitter : GetNode().GetAllInChildren<ParticleEmitter>()) {
    const double now = emitter->Clock();
    std::erase_if(emitter->runs, [now](const ParticleRun& run) { return run.start == now; });  // never seen
    // The minimum keeps an earlier stop, so stopping twice does not prolong a run.
    for (ParticleRun& run : emitter->runs) run.stop = std::min(run.stop, now);
  }
}

bool ParticleEmitter::IsPlaying() const {
  return !runs.empty() && std::isinf(runs.back().stop) && !runs.back().IsOver(*style, Clock());
}

// Unlike IsPlaying, this ignores `stop`, so a stopped run counts until it is over.
bool ParticleEmitter::IsAlive() const {
  return std::ranges::any_of(GetNode().GetAllInChildren<ParticleEmitter>(), [](const Ref<ParticleEmitter>& emitter) {
    return !emitter->runs.empty() && !emitter->runs.back().IsOver(*emitter->style, emitter->Clock());
  });
}

void ParticleEmitter::SetStartColor(Color color) {
  for (const auto& emitter : GetNode().GetAllInChildren<ParticleEmitter>()) {
    if (emitter == this || emitter->style->isTintable) emitter->startColor = color;
  }
}

void ParticleEmitter::SetSimulationSpeed(float value) {
  const double before = Clock();
  simulationSpeed = std::max(value, 0.0f);
  // Shifts the offset so that the clock does not jump and the ages of particles carry on. At time
  // 10 with speed 1 and offset 0 the clock reads 10; speed 0.5 alone would make it 5, so the
  // offset becomes 5.
  clockOffset += before - Clock();
}

double ParticleEmitter::Clock() const { return clockOffset + Time::PreciseNow() * simulationSpeed; }

void ParticleEmitter::OnEnable() {
  // Each emitter has its own flag and its own OnEnable, so Play would also start children that did
  // not ask for it.
  if (playsWhenShown) PlayAlone();
}

void ParticleEmitter::OnDisable() {
  runs.clear();
  footprints.clear();
}

std::vector<Particle> ParticleEmitter::Particles() const {
  std::vector<Particle> alive;
  for (const ParticleRun& run : runs) run.Collect(*style, Clock(), startColor, alive);
  return alive;
}

void ParticleEmitter::Paint(DrawList& list, const View& view) {
  const std::vector<Particle> particles = Particles();
  if (particles.empty()) return;
  // PositionAt needs at least one footprint, and this call ensures it, so it has to precede the
  // loop.
  if (style->trails) LeaveFootprint();
  if (!texture) {
    if (const auto sprite = Resources::Load<Sprite>(style->sprite)) texture = sprite->texture;
  }

  const float scale = std::abs(GetNode().WorldScale().x);
  for (const Particle& particle : particles) {
    const double birth = Clock() - particle.age;
    const Vec3 origin = style->trails ? PositionAt(birth) : GetNode().Position();
    // Judged at the moment of birth: a particle is left out if the node had moved less than 0.1 in
    // the 0.1 seconds before. Those born in motion therefore stay visible after the node halts.
    if (style->trails && style->needsMotion && Distance(origin, PositionAt(birth - GLANCE)) < STANDSTILL) continue;
    const auto [right, up] = Axes(style->facing, particle.velocity, view);
    const Vec2 half =
        Vec2(std::cos(Radians(particle.roll)), std::sin(Radians(particle.roll))) * (particle.size * scale / 2);
    // The roll turns both edges together. At 90 degrees `half` is (0, size / 2) before scaling, so
    // the right edge points along `up` and the top edge along -right; only the top edge is
    // stretched.
    list.AddPicture(texture, origin + particle.position * scale, right * half.x + up * half.y,
                    (up * half.x - right * half.y) * style->stretch, particle.color,
                    style->glows ? Blend::Additive : Blend::Alpha);
  }
}

void ParticleEmitter::LeaveFootprint() {
  // Footprints are kept for twice the upper life, so the look back before a particle's birth
  // usually finds one too. Painting again at the same clock time adds none, which keeps the times
  // distinct for PositionAt to divide by.
  const double now = Clock();
  while (!footprints.empty() && footprints.front().time < now - 2 * style->life.high) footprints.pop_front();
  if (footprints.empty() || footprints.back().time < now) footprints.push_back({now, GetNode().Position()});
}

// Times outside the record get the nearest end. Between footprints at 1 and 2, time 1.25 gives a
// point a quarter of the way along.
Vec3 ParticleEmitter::PositionAt(double time) const {
  const auto after = std::ranges::upper_bound(footprints, time, {}, &Footprint::time);
  if (after == footprints.begin()) return after->position;
  const Footprint& before = *(after - 1);
  if (after == footprints.end()) return before.position;
  return Lerp(before.position, after->position, static_cast<float>((time - before.time) / (after->time - before.time)));
}

}  // namespace qb
