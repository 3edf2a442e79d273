/*
 * Builds triangle lists for round, boxy and flat shapes. Lathes, capsules and tubes are first
 * described as a row of rings, which `Sweep` joins into bands of quads, with `BandCorner` choosing
 * between smooth and hard shading; the torus, box and slab place their own corners. All of them
 * add triangles through `AddTriangle`, which drops the empty ones, so builders may let corners
 * coincide. Corner order carries no meaning, but normals must point outwards, because `FaceNormal`
 * takes its side from them.
 */
#include "engine/render/model/solids.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qb {
namespace {

constexpr float CREASE_COSINE = 0.45f;  // Faces that meet at more than about 63 degrees keep a hard edge.
constexpr float POLE_COSINE = 0.85f;    // A tip blunter than this is shaded as a dome.

using Corner = Facet::Corner;

// One cross-section of a round shape.
struct Ring {
  // With the default axis and front, angle 0 looks along +z and a quarter turn along +x.
  Vec3 Radial(float angle) const { return front * std::cos(angle) + Cross(axis, front) * std::sin(angle); }
  Vec3 Point(float angle) const { return center + Radial(angle) * radius; }

  Vec3 center;
  float radius;
  Vec3 axis{0, 1, 0};
  Vec3 front{0, 0, 1};
};

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

// Where a ring shrinks to a point, two corners of a quad coincide; one of its triangles has no
// area and is left out here.
void AddTriangle(Solid& solid, const Facet& facet) {
  constexpr float NO_AREA = 1e-7f;
  if (Length(facet.FaceNormal()) > NO_AREA) solid.push_back(facet);
}

void AddQuad(Solid& solid, const std::array<Corner, 4>& quad, int band = 0, int wedge = 0) {
  AddTriangle(solid, {{quad[0], quad[1], quad[2]}, band, wedge});
  AddTriangle(solid, {{quad[0], quad[2], quad[3]}, band, wedge});
}

// The corner where band `band` meets ring `ring`, which is one of the band's two.
Corner BandCorner(const std::vector<Ring>& rings, size_t band, size_t ring, float angle) {
  const Ring& here = rings[ring];
  // The normal is square to both the ring's tangent and the slope from ring `i` to the next. It
  // points outwards only if the rings run along their axis: on an upright wall at angle 0, x cross
  // y gives +z.
  const auto normalOf = [&](size_t i) {
    return Normalized(Cross(Cross(here.axis, here.Radial(angle)), rings[i + 1].Point(angle) - rings[i].Point(angle)));
  };
  Vec3 normal = normalOf(band);
  // An inner ring has a band on either side. Both bands test the same pair of normals, so they
  // agree on whether to blend: a cylinder's wall and lid have a cosine of 0 and keep a hard rim.
  if (ring > 0 && ring + 1 < rings.size()) {
    const Vec3 neighbour = normalOf(ring == band ? band - 1 : band + 1);
    // A closed end has no second band to blend with. A cone as high as it is wide at the base has
    // a cosine of about 0.71 at its tip and stays pointed; a flatter tip takes the axis as its
    // normal.
    if (Dot(normal, neighbour) > CREASE_COSINE) normal = Normalized(normal + neighbour);
  } else if (const float along = Dot(normal, here.axis); here.radius == 0 && std::abs(along) > POLE_COSINE) {
    normal = here.axis * glm::sign(along);
  }
  return {here.Point(angle), normal};
}

Solid Sweep(const std::vector<Ring>& rings, int sides) {
  Solid solid;
  for (size_t band = 0; band + 1 < rings.size(); ++band) {
    for (int wedge = 0; wedge < sides; ++wedge) {
      // The last wedge wraps to angle 0 rather than ending at a full turn, so that both sides of
      // the seam get identical positions.
      const float from = 2 * PI * Share(wedge, sides), to = 2 * PI * Share((wedge + 1) % sides, sides);
      AddQuad(solid,
              {BandCorner(rings, band, band, from), BandCorner(rings, band, band, to),
               BandCorner(rings, band, band + 1, to), BandCorner(rings, band, band + 1, from)},
              static_cast<int>(band), wedge);
    }
  }
  return solid;
}

// The rings that close a tube beyond `end`, from the nearest to the tip. `outward` is +1 or -1 along its axis.
std::vector<Ring> CapRings(const Ring& end, float outward, bool isDomed) {
  // Both numbers are shares of the end's radius: a domed end of radius 0.5 gets a ring of radius
  // 0.36 at 0.325 beyond it, and a tip at 0.475.
  const auto ring = [&](float reach, float width) {
    return Ring{end.center + end.axis * (outward * reach * end.radius), width * end.radius, end.axis, end.front};
  };
  // The path already ends in a point, so there is nothing to close.
  if (end.radius == 0) return {};
  if (isDomed) return {ring(0.65f, 0.72f), ring(0.95f, 0)};
  return {ring(0.6f, 0)};
}

// A repeatable number from -1 to just below 1. Positions are rounded to steps of 1/499 first, and
// the salt gives the same place a different number for each axis.
float Noise(Vec3 point, uint32_t salt) {
  uint32_t hash = salt;
  for (int axis = 0; axis < 3; ++axis) {
    hash = (hash ^ static_cast<uint32_t>(std::lround(point[axis] * 499))) * 0x9E3779B1u;
    hash ^= hash >> 15;
  }
  return static_cast<float>(hash & 0xFFFF) / 0x8000 - 1;
}

}  // namespace

Vec3 Facet::FaceNormal() const {
  const auto& [a, b, c] = corners;
  const Vec3 normal = Cross(b.position - a.position, c.position - a.position);
  return Dot(normal, a.normal + b.normal + c.normal) < 0 ? -normal : normal;
}

Facet Facet::Transformed(const Mat4& matrix, const glm::mat3& normalMatrix) const {
  Facet moved = *this;
  for (Corner& corner : moved.corners) {
    corner = {Vec3{matrix * Vec4{corner.position, 1}}, Normalized(normalMatrix * corner.normal)};
  }
  return moved;
}

Solid LatheSolid(const std::vector<Vec2>& profile, int sides) {
  std::vector<Ring> rings;
  for (const Vec2 point : profile) rings.push_back({{0, point.y, 0}, std::max(point.x, 0.0f)});
  return Sweep(rings, sides);
}

Solid TubeSolid(const std::vector<Vec4>& path, int sides, bool isDomed) {
  std::vector<Ring> rings;
  Vec3 front{0, 0, 1};
  for (size_t i = 0; i < path.size(); ++i) {
    // The direction runs from the previous point to the next, or along the only segment at either
    // end. Dropping the fourth component leaves the radius out of it.
    const Vec3 axis = Normalized(Vec3{path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]});
    // Each ring turns as little as it can from the one before, so that the hose does not twist.
    if (std::abs(Dot(front, axis)) > 0.99f) front = {front.y, front.z, front.x};
    front = Normalized(front - axis * Dot(front, axis));
    rings.push_back({Vec3{path[i]}, std::max(path[i].w, 0.0f), axis, front});
  }
  // Both caps are made before either goes in, since `front()` would otherwise be the new tip.
  // `CapRings` lists rings from the end outwards, so the start goes in reversed to keep the whole
  // row in path order.
  const std::vector<Ring> start = CapRings(rings.front(), -1, isDomed), end = CapRings(rings.back(), 1, isDomed);
  rings.insert(rings.begin(), start.rbegin(), start.rend());
  rings.insert(rings.end(), end.begin(), end.end());

  Solid solid = Sweep(rings, sides);
  for (Facet& facet : solid) {
    // Renumbers so that a cap is one band however many rings it has. For three points with two
    // domed ends, the swept bands 0 to 5 become 0, 0, 1, 2, 3, 3. If the start needs no cap, the
    // first segment still counts as band 1.
    facet.band = Clamp(facet.band + 1 - static_cast<int>(start.size()), 0, static_cast<int>(path.size()));
  }
  return solid;
}

Solid CapsuleSolid(float radius, float height, int sides) {
  // Half the length of the straight part. A height below twice the radius leaves none, and the
  // result is a ball.
  const float shift = std::max(height / 2 - radius, 0.0f);
  const int bands = std::max(3, sides * 3 / 5);
  std::vector<Vec2> profile{{0, -radius - shift}};
  for (int i = 1; i < bands; ++i) {
    const Vec2 point = radius * Vec2{std::sin(PI * Share(i, bands)), -std::cos(PI * Share(i, bands))};
    if (2 * i <= bands) profile.push_back(point - Vec2{0, shift});
    // With an even number of bands one point falls on the equator. It is used twice to span a
    // straight part, but only once in a ball, where the copy would make a band of no height, with
    // no slope to take normals from.
    if (2 * i > bands || (2 * i == bands && shift > 0)) profile.push_back(point + Vec2{0, shift});
  }
  profile.emplace_back(0, radius + shift);
  return LatheSolid(profile, sides);
}

Solid TorusSolid(float ringRadius, float tubeRadius, int ringSides, int tubeSides) {
  // `around` follows the ring and `across` the tube, where 0 faces away from the centre and a
  // quarter turn faces up. Both wrap, so the seams close exactly.
  const auto corner = [&](int around, int across) {
    const Vec3 radial = Ring{Vec3{0}, 1}.Radial(2 * PI * Share(around % ringSides, ringSides));
    const float angle = 2 * PI * Share(across % tubeSides, tubeSides);
    const Vec3 normal = radial * std::cos(angle) + Vec3{0, std::sin(angle), 0};
    return Corner{radial * ringRadius + normal * tubeRadius, normal};
  };
  Solid solid;
  for (int i = 0; i < ringSides; ++i) {
    for (int j = 0; j < tubeSides; ++j) {
      AddQuad(solid, {corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)}, j, i);
    }
  }
  return solid;
}

Solid BoxSolid(Vec3 size, float bevel, float taper) {
  // Each of the eight corners has three points, one on each face that meets there. Without a bevel they coincide, and
  // the edges and corners drop out for want of area.
  const auto point = [&](Vec3 signs, int face) {
    Vec3 normal{0};
    normal[face] = signs[face];
    // Only the face's own axis reaches the full size: in a box of size 2 with a bevel of 0.25, the
    // point on the +x face is (1, 0.75, 0.75).
    Vec3 position = signs * (size / 2.0f - bevel) + normal * bevel;
    // Runs from 1 at the bottom to `taper` at the top; at half height a taper of 0.5 gives 0.75.
    const float width = glm::mix(1.0f, taper, position.y / size.y + 0.5f);
    return Corner{position * Vec3{width, 1, width}, normal};
  };
  Solid solid;
  for (int a = 0; a < 3; ++a) {
    const int b = (a + 1) % 3, c = (a + 2) % 3;
    const auto at = [&](float alongA, float alongB, float alongC, int face) {
      Vec3 signs{0};
      signs[a] = alongA, signs[b] = alongB, signs[c] = alongC;
      return point(signs, face);
    };
    for (const float s : {-1.0f, 1.0f}) {
      AddQuad(solid, {at(s, -1, -1, a), at(s, 1, -1, a), at(s, 1, 1, a), at(s, -1, 1, a)});
      for (const float t : {-1.0f, 1.0f}) {
        // The strip that bevels the edge between faces `a` and `b`. The three pairs of axes with
        // four edges each cover all twelve.
        AddQuad(solid, {at(s, t, -1, a), at(s, t, 1, a), at(s, t, 1, b), at(s, t, -1, b)});
        // Every corner would turn up once for each axis, so only the first axis adds them.
        if (a != 0) continue;
        for (const float u : {-1.0f, 1.0f}) AddTriangle(solid, {{at(s, t, u, a), at(s, t, u, b), at(s, t, u, c)}});
      }
    }
  }
  return solid;
}

Solid SlabSolid(const Polygon& polygon, float depth) {
  Solid solid;
  for (const auto& [a, b, c] : Triangulate(polygon)) {
    for (const float side : {-1.0f, 1.0f}) {
      const auto corner = [&](Vec2 point) { return Corner{{point, side * depth / 2}, {0, 0, side}}; };
      AddTriangle(solid, {{corner(a), corner(b), corner(c)}});
    }
  }
  const float outward = glm::sign(SignedArea(polygon));
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    // The right-hand side of the edge, which is outside when the polygon runs counterclockwise: an
    // edge from (0, 0) to (1, 0) gives (0, -1). `outward` turns it for the other direction.
    const Vec3 normal = Normalized(Vec3{to.y - from.y, from.x - to.x, 0}) * outward;
    const auto corner = [&](Vec2 point, float side) { return Corner{{point, side * depth / 2}, normal}; };
    AddQuad(solid, {corner(from, -1), corner(to, -1), corner(to, 1), corner(from, 1)});
  }
  return solid;
}

void Roughen(Solid& solid, float distance) {
  for (Facet& facet : solid) {
    for (auto& [position, normal] : facet.corners) {
      // All three numbers come from the position before it moves, so corners that share a place
      // stay together and open no gap. The normals are left alone.
      position += Vec3{Noise(position, 1), Noise(position, 2), Noise(position, 3)} * distance;
    }
  }
}

}  // namespace qb
