/*
 * Copies the picture around an area into a texture and redraws the area from that, as a shader
 * cannot sample the framebuffer it draws to. Smooth uses whichever framebuffer is bound, and
 * leaves depth test, culling and blending off. A window with more than one sample makes it do
 * nothing.
 */
#include "engine/render/gl/edge_smoother.h"

#include "engine/world/screen.h"

namespace qb::gl {
namespace {

constexpr int REACH = 4;  // How many pixels from its own the shader reads.

}  // namespace

EdgeSmoother::EdgeSmoother() {
  GLint samples = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_SAMPLES, &samples);
  isNeeded = samples <= 1;
  SetSampling(copy, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void EdgeSmoother::Smooth(Device& device, const Rect& area) {
  const glm::ivec2 screen(Screen::Size());
  const Rect shown = Rect{area.min - float{REACH}, area.max + float{REACH}}.Intersection({{0, 0}, screen});
  if (!isNeeded || shown.IsEmpty()) return;

  glBindTexture(GL_TEXTURE_2D, copy);
  if (std::exchange(copySize, screen) != screen) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, screen.x, screen.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  }
  const glm::ivec2 corner(shown.min), size(shown.Size());
  // The copy reaches 4 pixels past the redrawn part, as far as the shader reads, but stays on the
  // screen: a corner at 2 copies from 0.
  const glm::ivec2 from = glm::max(corner - REACH, 0), to = glm::min(corner + size + REACH, screen);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, from.x, from.y, from.x, from.y, to.x - from.x, to.y - from.y);

  const Program& program = device.programs.Use(Shader::Smooth);
  glUniform4f(program.style, 1 / Screen::Size().x, 1 / Screen::Size().y, 0, 0);
  glBindVertexArray(noVertices);
  for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(feature);
  glViewport(corner.x, corner.y, size.x, size.y);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glViewport(0, 0, screen.x, screen.y);
}

}  // namespace qb::gl
