/*
 * Builds a shader program for each pair of shader and features that is asked for, and fills the
 * uniform block that they share. Programs::Use compiles a pair the first time and afterwards only
 * switches to it. Attach puts the features as defines before the shared source and the shader's
 * own. SetScene uploads view and sky once, and programs find them at one fixed binding.
 */
#include "engine/render/gl/programs.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/render/mesh.h"

namespace qb::gl {
namespace {

// A name's position is the bit that turns it on, so features of 5 define TEXTURED and SHADOWED.
// The feature constants must keep this order.
constexpr std::array FEATURE_NAMES = {"TEXTURED", "BONED", "SHADOWED", "GLOSSY", "CUT_OUT"};
constexpr GLuint SCENE_BINDING = 0;

// The uniform block of the same name in the shaders.
struct Scene {
  Mat4 worldToClip, clipToWorld, worldToShadow;
  Vec4 eye, forward, toSun, sunlight, shade, zenith, horizon;
  // The padding rounds the four floats up to 16 bytes and the whole to 320. Fields must keep the
  // order of the shaders' block, since the bytes are copied as they are.
  float hazeStart, hazeRate, pictureSpan, padding = 0;
};

Vec4 Channels(const Color& color) { return {color.r, color.g, color.b, color.a}; }

void Attach(GLuint program, GLenum stage, Shader shader, unsigned features) {
  // The version must come first in the source, before any define.
  std::string source = fmt::format("#version 300 es\n#define MAX_BONES {}\n", MAX_BONES);
  if (stage == GL_VERTEX_SHADER) source += "#define VERTEX\n";
  for (size_t bit = 0; bit < FEATURE_NAMES.size(); ++bit) {
    if (features >> bit & 1) source += fmt::format("#define {}\n", FEATURE_NAMES[bit]);
  }
  source.append(SharedShaderSource()).append(ShaderSource(shader));

  const GLuint object = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(object, 1, &text, nullptr);
  glCompileShader(object);
  glAttachShader(program, object);
  glDeleteShader(object);  // It lives on until its program goes.

  GLint isCompiled = 0;
  glGetShaderiv(object, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled) return;
  std::array<char, 1024> message{};
  glGetShaderInfoLog(object, message.size(), nullptr, message.data());
  throw std::runtime_error(fmt::format("a shader does not compile: {}", message.data()));
}

}  // namespace

Program::Program(Shader shader, unsigned features) : id(glCreateProgram()) {
  Attach(id, GL_VERTEX_SHADER, shader, features);
  Attach(id, GL_FRAGMENT_SHADER, shader, features);
  glLinkProgram(id);
  GLint isLinked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    std::array<char, 1024> message{};
    glGetProgramInfoLog(id, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("a shader does not link: {}", message.data()));
  }

  bones = glGetUniformLocation(id, "bones");
  tint = glGetUniformLocation(id, "tint");
  style = glGetUniformLocation(id, "style");
  glUniformBlockBinding(id, glGetUniformBlockIndex(id, "Scene"), SCENE_BINDING);
  // Uniforms are set on the program in use. The texture units stay the same for its whole life, so
  // once is enough.
  glUseProgram(id);
  glUniform1i(glGetUniformLocation(id, "picture"), PICTURE_UNIT);
  glUniform1i(glGetUniformLocation(id, "shadowMap"), SHADOW_UNIT);
}

const Program& Programs::Use(Shader shader, unsigned features) {
  const Program& program = programs.try_emplace({shader, features}, shader, features).first->second;
  // Compares addresses, so programs must stay where they are stored. A glUseProgram call elsewhere
  // would leave `current` stale, but a newly built program has a new address and is always set.
  if (std::exchange(current, &program) != &program) glUseProgram(program.id);
  return program;
}

void Programs::SetScene(const View& view, const Sky& sky, const Mat4& worldToShadow) {
  // With w at 0 the view's position drops out, which leaves the clip units that one unit upward
  // covers. Clip space is 2 high, so 0.1 gives a picture span of 20.
  const float clipUnitsUp = (view.worldToClip * Vec4(view.up, 0)).y;
  const std::array block = {Scene{
      .worldToClip = view.worldToClip,
      .clipToWorld = glm::inverse(view.worldToClip),
      .worldToShadow = worldToShadow,
      .eye = {view.position, view.isPerspective ? 1 : 0},
      .forward = {view.forward, 0},
      .toSun = {glm::normalize(sky.toSun), 0},
      .sunlight = Channels(sky.sunlight),
      .shade = Channels(sky.shade),
      .zenith = Channels(sky.zenith),
      .horizon = Channels(sky.horizon),
      .hazeStart = sky.hazeStart,
      .hazeRate = view.isPerspective ? 1 / (sky.hazeEnd - sky.hazeStart) : 0,
      .pictureSpan = 2 / clipUnitsUp,
  }};
  Upload(GL_UNIFORM_BUFFER, scene, block, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, SCENE_BINDING, scene);
}

}  // namespace qb::gl
