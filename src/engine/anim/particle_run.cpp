/*
 * Rebuilds the particles of a run for any given moment from closed formulas, carrying nothing from
 * one call to the next. `Collect` turns the time into the span of births that may still be alive,
 * numbers each birth, and has `ParticleAt` replay that number's random stream. `Fly` then takes
 * the particle from birth to its present age in one go. The draws come from a sequence, so their
 * order in `ParticleAt` is part of how an effect looks.
 */
#include "engine/anim/particle_run.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace qb {
namespace {

using Shape = ParticleStyle::Shape;

// Seconds from the first birth to the last.
double BirthSpan(const ParticleRun& run, const ParticleStyle& style) {
  // Negative when the run was stopped during its delay; `Collect` then finds no birth, as its
  // cycles and numbers begin at 0.
  const double untilStop = run.stop - run.start - style.delay;
  return style.loops ? untilStop : std::min<double>(untilStop, style.rate > 0 ? style.duration : 0);
}

// `bearing` goes round the shape from 0 to 1; `elevation` is drawn from the same range.
Vec3 Outwards(Shape shape, float bearing, float elevation) {
  const Vec2 around{std::sin(2 * PI * bearing), std::cos(2 * PI * bearing)};
  if (shape == Shape::Wheel) return {around, 0};
  // On a sphere, equal slices of height have equal area, so a uniform `y` spreads the particles
  // evenly without crowding the poles.
  const float y = shape == Shape::Ring ? 0 : shape == Shape::Dome ? elevation : 2 * elevation - 1;
  const float level = std::sqrt(1 - y * y);
  return {around.x * level, y, around.y * level};
}

void Fly(Particle& particle, const ParticleStyle& style) {
  const float age = particle.age;
  const float slowing = std::exp(-style.drag * age);
  // The integral of the slowing speed. With drag 2 and age 1 it is (1 - 0.135) / 2 = 0.43 instead
  // of 1. Without drag the formula would divide by 0, so the plain age stands in.
  const float coasted = style.drag > 0 ? (1 - slowing) / style.drag : age;
  particle.position += particle.velocity * coasted - UP * (style.gravity * age * age / 2);
  particle.velocity = particle.velocity * slowing - UP * (style.gravity * age);
  if (style.orbit != 0) {
    const Quat swirl = AngleAxis(style.orbit * age, UP);
    particle.position = swirl * particle.position;
    // The position must be turned already: the cross product gives the sideways speed of the orbit
    // at the new place.
    particle.velocity = swirl * particle.velocity + Cross(UP, particle.position) * Radians(style.orbit);
  }
  particle.position += style.origin;
}

std::optional<Particle> ParticleAt(const ParticleStyle& style, RandomStream random, float age,
                                   std::optional<float> bearing, std::optional<Color> startColor) {
  const auto draw = [&](ParticleStyle::Range range) { return random.Range(range.low, range.high); };
  const float spent = age / draw(style.life);
  if (spent >= 1) return std::nullopt;

  const float elevation = random.Value();
  // `value_or` evaluates its argument even when a bearing is given, so even and uneven bursts use
  // up the same draws.
  const Vec3 outwards = Outwards(style.shape, bearing.value_or(random.Value()), elevation);
  Particle particle{};
  particle.age = age;
  particle.position = outwards * draw(style.radius);
  particle.position.y += draw(style.height);
  particle.velocity = outwards * draw(style.speed);
  particle.velocity.y += draw(style.rise);
  Fly(particle, style);

  particle.size = draw(style.size) * style.grow.Evaluate(spent);
  particle.roll = draw(style.roll);
  particle.roll += draw(style.spin) * age;
  const Color born = startColor.value_or(style.colors[random.Range(0, Count(style.colors))]);
  particle.color = Lerp(born, style.endColor.value_or(born), spent);
  particle.color.a *= Clamp01(style.fade.Evaluate(spent));
  return particle;
}

}  // namespace

bool ParticleRun::IsOver(const ParticleStyle& style, double now) const {
  return now >= start + style.delay + BirthSpan(*this, style) + style.life.high;
}

void ParticleRun::Collect(const ParticleStyle& style, double now, std::optional<Color> startColor,
                          std::vector<Particle>& alive) const {
  const double elapsed = now - start - style.delay;
  // Whatever was born earlier has outlived even the longest life. The births in between are only
  // candidates, since `ParticleAt` drops those that drew a shorter one.
  const double oldest = std::max(elapsed - style.life.high, 0.0);
  const double newest = std::min(elapsed, BirthSpan(*this, style));
  const auto add = [&](uint64_t number, double birth, std::optional<float> bearing) {
    const float age = static_cast<float>(elapsed - birth);
    if (const auto particle = ParticleAt(style, RandomStream(seed + number), age, bearing, startColor)) {
      alive.push_back(*particle);
    }
  };

  // Bursts take the even numbers, the stream the odd ones.
  const double lastBurst = style.loops ? newest : std::min(newest, 0.0);
  // A loop with duration 2, looked at between births 3 and 5, starts at cycle 2 and gives the
  // burst at 4. Without a loop only cycle 0 can pass.
  for (double cycle = std::ceil(oldest / style.duration); cycle * style.duration <= lastBurst; ++cycle) {
    for (int i = 0; i < style.burst; ++i) {
      const auto bearing = style.isEven ? std::optional(static_cast<float>(i) / style.burst) : std::nullopt;
      add(2 * (static_cast<uint64_t>(cycle) * style.burst + i), cycle * style.duration, bearing);
    }
  }
  if (style.rate <= 0) return;
  // With rate 10 and `oldest` 0.25 the first number is 3, born at 0.3 and seeded with 7.
  for (double number = std::ceil(oldest * style.rate); number <= newest * style.rate; ++number) {
    add(2 * static_cast<uint64_t>(number) + 1, number / style.rate, std::nullopt);
  }
}

}  // namespace qb
