#pragma once

#include <map>
#include <string_view>

#include "engine/render/gl/objects.h"
#include "engine/render/sky.h"
#include "engine/render/view.h"

namespace qb::gl {

enum class Shader { Toon, Unlit, Outline, Ghost, Depth, List, Sky, Smooth };

// Each is compiled in only where it is needed: a software renderer pays for every instruction on every pixel.
enum Feature : unsigned { TEXTURED = 1, BONED = 2, SHADOWED = 4, GLOSSY = 8, CUT_OUT = 16 };

constexpr int PICTURE_UNIT = 0;
constexpr int SHADOW_UNIT = 1;

class Program {
 public:
  // Throws with the compiler's message.
  Program(Shader shader, unsigned features);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(id); }

  GLuint id;
  GLint bones, tint, style;  // Where the uniforms of those names lie.
};

// Every shader, compiled when it is first used, and the values that they all share.
class Programs {
 public:
  const Program& Use(Shader shader, unsigned features = 0);

  // Holds for everything drawn from now on.
  void SetScene(const View& view, const Sky& sky, const Mat4& worldToShadow = Mat4(1));

 private:
  std::map<std::pair<Shader, unsigned>, Program> programs;
  const Program* current = nullptr;
  Buffer scene;
};

// The GLSL of both stages of a shader: VERTEX is defined for the one and not for the other.
std::string_view ShaderSource(Shader shader);
std::string_view SharedShaderSource();

}  // namespace qb::gl
