/*
 * Reads a particle style from JSON and refuses what it doesn't understand. `ParticleStyle::Read`
 * passes one `FieldReader` through the groups of fields; each call converts a member into its
 * field and strikes it off. What remains at the end is an unknown key, and the values that the
 * particle formulas can't work with are rejected last.
 */
#include "engine/anim/particle_style.h"

#include <stdexcept>

#include "engine/base/json.h"

namespace qb {
namespace {

using Shape = ParticleStyle::Shape;
using Facing = ParticleStyle::Facing;

constexpr std::pair<const char*, Shape> SHAPES[] = {
    {"sphere", Shape::Sphere}, {"dome", Shape::Dome}, {"ring", Shape::Ring}, {"wheel", Shape::Wheel}};
constexpr std::pair<const char*, Facing> FACINGS[] = {
    {"viewer", Facing::Viewer}, {"ground", Facing::Ground}, {"upright", Facing::Upright}, {"travel", Facing::Travel}};

// Reads an object's members into fields, and notices the ones that no field wanted.
class FieldReader {
 public:
  // Takes its own copy, because reading erases members.
  explicit FieldReader(Json json) : unread(std::move(json)) {}

  template <class T>
  void operator()(const char* key, T& field) {
    // An absent key leaves the field at the default from the struct.
    if (!unread.contains(key)) return;
    Convert(unread[key], field);
    unread.erase(key);
  }

  void RefuseLeftovers() const {
    if (!unread.empty()) throw std::runtime_error("unknown key \"" + unread.begin().key() + "\"");
  }

 private:
  template <class T>
  static void Convert(const Json& json, T& field) {
    // The fallback for plain types. The overloads below win for an exact match of the field's
    // type, so a field that needs special reading gets an overload of its own.
    field = json.get<T>();
  }
  static void Convert(const Json& json, ParticleStyle::Range& range) {
    const Vec2 bounds = json.get<Vec2>();
    // The bounds may come in either order: 3 and 1 give the range 1 to 3. Code that takes
    // `life.high` as the longest life relies on this.
    range = {std::min(bounds.x, bounds.y), std::max(bounds.x, bounds.y)};
  }
  static void Convert(const Json& json, Curve& curve) { curve = Curve::Read(json); }
  static void Convert(const Json& json, std::optional<Color>& color) { color = json.get<Color>(); }
  static void Convert(const Json& json, std::vector<Color>& list) {
    // A lone colour becomes a list of one, so the particle code always picks from a list.
    list = json.is_array() ? json.get<std::vector<Color>>() : std::vector{json.get<Color>()};
  }
  static void Convert(const Json& json, Shape& shape) { shape = Named(SHAPES, json); }
  static void Convert(const Json& json, Facing& facing) { facing = Named(FACINGS, json); }

  template <class T, size_t N>
  static T Named(const std::pair<const char*, T> (&table)[N], const Json& json) {
    for (const auto& [name, value] : table) {
      // A value that isn't a string equals none of the names, and so ends in the same error as a
      // misspelt word.
      if (json == name) return value;
    }
    throw std::runtime_error("unknown word " + json.dump());
  }

  Json unread;
};

void ReadBirth(FieldReader& read, ParticleStyle& style) {
  read("delay", style.delay);
  read("duration", style.duration);
  read("loop", style.loops);
  read("burst", style.burst);
  read("rate", style.rate);
  read("life", style.life);
}

void ReadMotion(FieldReader& read, ParticleStyle& style) {
  read("at", style.origin);
  read("shape", style.shape);
  read("even", style.isEven);
  read("radius", style.radius);
  read("height", style.height);
  read("speed", style.speed);
  read("rise", style.rise);
  read("gravity", style.gravity);
  read("drag", style.drag);
  read("orbit", style.orbit);
  read("trail", style.trails);
  read("onlyMoving", style.needsMotion);
}

void ReadLook(FieldReader& read, ParticleStyle& style) {
  read("sprite", style.sprite);
  read("facing", style.facing);
  read("glow", style.glows);
  read("size", style.size);
  read("stretch", style.stretch);
  read("roll", style.roll);
  read("spin", style.spin);
  read("grow", style.grow);
  read("fade", style.fade);
  read("color", style.colors);
  read("endColor", style.endColor);
  read("tintable", style.isTintable);
}

}  // namespace

// Throws on the first problem, so a caller never gets a half-read style.
ParticleStyle ParticleStyle::Read(const Json& json) {
  ParticleStyle style;
  FieldReader read(json);
  read("name", style.name);
  ReadBirth(read, style);
  ReadMotion(read, style);
  ReadLook(read, style);
  // Must come after all the reading, or keys that are merely still waiting would be refused.
  read.RefuseLeftovers();
  // Both are divisors when particles are worked out. Checking the low end of `life` is enough,
  // since the range is sorted.
  if (style.duration <= 0 || style.life.low <= 0) throw std::runtime_error("duration and life must be above 0");
  if (style.colors.empty()) throw std::runtime_error("the list of colours is empty");
  return style;
}

}  // namespace qb
