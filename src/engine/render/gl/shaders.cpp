// All shaders write premultiplied alpha, so one blend function serves everything: alpha 0 adds light.
// Whatever can be worked out for a vertex is, and the pixels only shape it into bands.

#include "engine/render/gl/programs.h"

namespace qb::gl {
namespace {

// Pose() packs an affine transform into three vec4 rows, so a point is multiplied from the left:
// vec4(position, 1.0) * pose. TurnNormal takes cofactors instead of the rows themselves, which
// keeps normals upright on unevenly scaled meshes: with x stretched by 2, the normal (1, 1, 0)
// turns towards (1, 2, 0). A mirrored pose has a negative determinant and needs the sign flip. The
// floor of 1e-30 lets a zero normal stay zero instead of dividing by zero. Haze() reads
// gl_Position.w, so a vertex stage has to set gl_Position first. CoverCorner() needs vertex ids 0,
// 1 and 2, giving (-1, -1), (3, -1) and (-1, 3).
constexpr std::string_view SHARED = R"glsl(
precision highp float;

layout(std140) uniform Scene {
  mat4 worldToClip, clipToWorld, worldToShadow;
  vec4 eye;  // w is 1 with perspective, else 0.
  vec4 forward, toSun, sunlight, shade, zenith, horizon;
  float hazeStart, hazeRate;
  float pictureSpan;  // The picture's height in world units, where clip w is 1.
};
uniform vec4 tint, style;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec3 smoothNormal;
layout(location = 5) in vec3 extras;  // Bone, outline and glow, 0..255.

#ifdef BONED
uniform vec4 bones[3 * MAX_BONES];  // Three rows for each.
#define FIRST_ROW (3 * int(extras.x))
#else
uniform vec4 bones[3];
#define FIRST_ROW 0
#endif

mat3x4 Pose() { return mat3x4(bones[FIRST_ROW], bones[FIRST_ROW + 1], bones[FIRST_ROW + 2]); }

vec3 TurnNormal(mat3x4 pose, vec3 n) {
  mat3 cofactors = mat3(cross(pose[1].xyz, pose[2].xyz), cross(pose[2].xyz, pose[0].xyz),
                        cross(pose[0].xyz, pose[1].xyz));
  vec3 turned = n * cofactors * (dot(cofactors[0], pose[0].xyz) < 0.0 ? -1.0 : 1.0);
  return turned * inversesqrt(max(dot(turned, turned), 1e-30));
}

vec3 ToEye(vec3 world) { return eye.w > 0.0 ? normalize(eye.xyz - world) : -forward.xyz; }
float Haze() { return (gl_Position.w - hazeStart) * hazeRate; }

// One triangle over the whole viewport, at the far plane.
vec4 CoverCorner() { return vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0); }

#else
#define VARYING in
uniform mediump sampler2D picture;
out vec4 pixel;

vec3 Hazed(vec3 color, float haze) { return mix(color, horizon.rgb, clamp(haze, 0.0, 1.0)); }
#endif
)glsl";

// style: rim, gloss, and 0 in w for additive blending.
constexpr std::string_view TOON = R"glsl(
VARYING vec4 albedo;
VARYING vec4 lighting;  // Facing the sun, turned from the eye, strength of the rim, haze.
VARYING vec3 ambient;
VARYING vec2 pictureAt;
VARYING vec3 shadowAt;
VARYING float highlight, glow;

#ifdef VERTEX
const float SHADOW_LIFT = 0.06;

void main() {
  mat3x4 pose = Pose();
  vec3 world = vec4(position, 1.0) * pose;
  vec3 n = TurnNormal(pose, normal);
  vec3 toEye = ToEye(world);
  gl_Position = worldToClip * vec4(world, 1.0);

  float sun = dot(n, toSun.xyz);
  // Floors are seen at a slant all over, and a rim would only wash them out.
  float rim = style.x * (1.0 - smoothstep(0.9, 1.0, n.y)) * (0.7 + 0.3 * sun);
  albedo = color * tint;
  lighting = vec4(sun, 1.0 - abs(dot(n, toEye)), rim, Haze());
  ambient = shade.rgb * (1.0 + 0.1 * n.y + 0.1 * min(sun, 0.0));
  pictureAt = uv;
  shadowAt = (worldToShadow * vec4(world + n * SHADOW_LIFT, 1.0)).xyz;
  highlight = dot(n, normalize(toEye + toSun.xyz));
  glow = extras.z / 255.0;
}
#else
uniform highp sampler2DShadow shadowMap;

float Band(float edge, float width, float x) { return clamp((x - edge) / width, 0.0, 1.0); }

void main() {
  vec4 surface = albedo;
#ifdef TEXTURED
  vec4 texel = texture(picture, pictureAt);
  surface *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
  float lit = 0.68 * Band(0.02, 0.07, lighting.x) + 0.32 * Band(0.46, 0.07, lighting.x);
#ifdef SHADOWED
  lit *= texture(shadowMap, shadowAt);
#endif
  vec3 color = surface.rgb * mix(mix(ambient, sunlight.rgb, lit), vec3(1.0), glow);
  color += (0.55 * surface.rgb + 0.45) * sunlight.rgb * (lighting.z * Band(0.6, 0.12, lighting.y));
#ifdef GLOSSY
  color += style.y * lit * Band(0.94, 0.015, highlight);
#endif
  pixel = vec4(Hazed(color, lighting.w), style.w) * surface.a;
}
#endif
)glsl";

// The texel is already premultiplied but the vertex colour is not, so albedo.a comes in as the
// last factor over all four channels. The horizon is scaled by surface.a before the mix, or haze
// would paint the empty parts of a picture: a texel of alpha 0 stays at 0. A style.w of 0 writes
// alpha 0, which adds light, and also switches the haze off, since the horizon's colour would
// otherwise be added to what lies behind.
constexpr std::string_view UNLIT = R"glsl(
VARYING vec4 albedo;
VARYING vec2 pictureAt;
VARYING float haze;

#ifdef VERTEX
void main() {
  gl_Position = worldToClip * vec4(vec4(position, 1.0) * Pose(), 1.0);
  albedo = color * tint;
  pictureAt = uv;
  haze = Haze() * style.w;
}
#else
void main() {
  vec4 surface = vec4(albedo.rgb, 1.0);
#ifdef TEXTURED
  surface *= texture(picture, pictureAt);
#endif
  pixel = vec4(mix(surface.rgb, horizon.rgb * surface.a, clamp(haze, 0.0, 1.0)), surface.a * style.w) * albedo.a;
}
#endif
)glsl";

// The back of a slightly swollen mesh. style: the width, the distances between which the line thins to nothing,
// and a last factor.
constexpr std::string_view OUTLINE = R"glsl(
VARYING float haze;

#ifdef VERTEX
const float THINNEST = 1.9 / 720.0, THICKEST = 4.0 / 720.0;  // Of the picture's height.

void main() {
  mat3x4 pose = Pose();
  vec3 world = vec4(position, 1.0) * pose;
  float depth = (worldToClip * vec4(world, 1.0)).w;
  float span = abs(depth) * pictureSpan;
  float width = clamp(style.x * length(pose[1].xyz), THINNEST * span, THICKEST * span);
  width *= style.w * length(smoothNormal) * extras.y / 255.0 * (1.0 - smoothstep(style.y, style.z, depth));
  gl_Position = worldToClip * vec4(world + TurnNormal(pose, smoothNormal) * width, 1.0);
  haze = Haze();
}
#else
void main() { pixel = vec4(Hazed(tint.rgb, haze), 1.0) * tint.a; }
#endif
)glsl";

// style: size, gap and softness.
constexpr std::string_view GHOST = R"glsl(
VARYING float edge;

#ifdef VERTEX
void main() {
  mat3x4 pose = Pose();
  vec3 world = vec4(position, 1.0) * pose;
  gl_Position = worldToClip * vec4(world, 1.0);
  edge = (1.0 - abs(dot(TurnNormal(pose, normal), ToEye(world)))) * style.x - style.y;
}
#else
const float FAINTEST = 0.6;

void main() {
  float strength = mix(FAINTEST, 1.0, smoothstep(0.0, 2.0 * style.z + 0.01, edge));
  pixel = vec4(tint.rgb, 1.0) * tint.a * strength;
}
#endif
)glsl";

// Only the depth matters here. A pixel of four zeros adds no light and hides nothing under the
// premultiplied blend, should a colour buffer be attached.
constexpr std::string_view DEPTH = R"glsl(
#ifdef VERTEX
void main() { gl_Position = worldToClip * vec4(vec4(position, 1.0) * Pose(), 1.0); }
#else
void main() { pixel = vec4(0.0); }
#endif
)glsl";

// Positions are in world space already, so there is no Pose() and no bones uniform to set. The
// vertex colour goes out as it came in and must therefore be premultiplied. CUT_OUT tests the
// product of paint and texel: 0.8 times 0.6 is 0.48, which is discarded and so leaves no depth
// behind either.
constexpr std::string_view LIST = R"glsl(
VARYING vec4 paint;
VARYING vec2 pictureAt;

#ifdef VERTEX
void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  paint = color;
  pictureAt = uv;
}
#else
void main() {
  pixel = paint;
#ifdef TEXTURED
  pixel *= texture(picture, pictureAt);
#endif
#ifdef CUT_OUT
  if (pixel.a < 0.5) discard;
#endif
}
#endif
)glsl";

// The ray is left unnormalised in the vertex stage, because only the raw vector interpolates
// correctly across the large triangle. The horizon's share falls with the square of low: it is 1
// at or below eye level, 0.25 at a direction.y of 0.3125 and 0 from 0.625 up. The glare is a wide
// glow that starts about 37 degrees from the sun, plus a disc whose narrow edge lies near 4
// degrees.
constexpr std::string_view SKY = R"glsl(
VARYING vec3 ray;

#ifdef VERTEX
void main() {
  gl_Position = CoverCorner();
  vec4 through = clipToWorld * vec4(gl_Position.xy, 0.0, 1.0);
  ray = through.xyz / through.w - eye.xyz;
}
#else
void main() {
  vec3 direction = normalize(ray);
  float low = 1.0 - clamp(1.6 * direction.y, 0.0, 1.0);
  float sun = dot(direction, toSun.xyz);
  float glare = 0.25 * smoothstep(0.8, 1.0, sun) + smoothstep(0.9975, 0.998, sun);
  pixel = vec4(mix(zenith.rgb, horizon.rgb, low * low) + glare * sunlight.rgb, 1.0);
}
#endif
)glsl";

// style: the size of a pixel in the picture.
constexpr std::string_view SMOOTH = R"glsl(
#ifdef VERTEX
void main() { gl_Position = CoverCorner(); }
#else
const vec3 LUMA = vec3(0.3, 0.59, 0.11);
const float FAINTEST_EDGE = 0.04, CLEAR_EDGE = 0.35;
const float LONGEST_STEP = 3.0;  // Pixels.
const float REACH = 0.4;         // Of a step.
const float PLAIN_BLUR = 0.25;

vec3 ColorAt(vec2 offset) { return textureLod(picture, (gl_FragCoord.xy + offset) * style.xy, 0.0).rgb; }

void main() {
  mat4x3 around = mat4x3(ColorAt(vec2(-0.5, -0.5)), ColorAt(vec2(0.5, -0.5)), ColorAt(vec2(-0.5, 0.5)),
                         ColorAt(vec2(0.5, 0.5)));
  vec4 corners = LUMA * around;
  vec2 along = vec2(dot(corners, vec4(1.0, 1.0, -1.0, -1.0)), dot(corners, vec4(-1.0, 1.0, -1.0, 1.0)));
  vec2 steepness = abs(along);
  float contrast = max(steepness.x, steepness.y);
  if (contrast < FAINTEST_EDGE) discard;

  // The nearer an edge is to level or upright, the longer its steps, and the further the blur has to reach. In the
  // middle of a thin line the two sides cancel out, and the direction cannot be trusted.
  along *= REACH / max(min(steepness.x, steepness.y), contrast / LONGEST_STEP);
  along *= min(contrast / CLEAR_EDGE, 1.0);
  pixel = vec4(mix((ColorAt(along) + ColorAt(-along)) * 0.5, around * vec4(0.25), PLAIN_BLUR), 1.0);
}
#endif
)glsl";

}  // namespace

// This text goes ahead of the one from ShaderSource in both stages, since that relies on its
// VARYING, Pose() and Scene. It has no version line, and with BONED it needs MAX_BONES defined
// before it.
std::string_view SharedShaderSource() { return SHARED; }

std::string_view ShaderSource(Shader shader) {
  switch (shader) {
    // Light comes in two steps that add up to 1: a sun of 0.3 has passed the first band but not
    // the second and gives 0.68. The texel's colour is divided by its alpha before lighting, as
    // the last line multiplies by alpha again.
    case Shader::Toon: return TOON;
    case Shader::Unlit: return UNLIT;
    // The width is clamped in units of the picture's height at the vertex's depth, so at 720
    // pixels high a line stays between 1.9 and 4 pixels before the fading factors thin it.
    case Shader::Outline: return OUTLINE;
    // With size 2, gap 0 and softness 0.35 the ghost is solid once 1 - |dot| reaches 0.355, and
    // 0.6 as strong where the surface faces the eye.
    case Shader::Ghost: return GHOST;
    case Shader::Depth: return DEPTH;
    case Shader::List: return LIST;
    case Shader::Sky: return SKY;
    // Discarded pixels keep what the target held, so flat areas are not filtered. At full contrast
    // a level edge is sampled 1.2 pixels to either side, a diagonal one 0.4 along each axis.
    case Shader::Smooth: return SMOOTH;
  }
  return {};
}

}  // namespace qb::gl
