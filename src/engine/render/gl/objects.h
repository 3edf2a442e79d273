#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace qb::gl {

// Owns one object of the current context.
template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)>
class Object {
 public:
  Object() { Make(1, &id); }
  Object(Object&& other) noexcept : id(std::exchange(other.id, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(id, other.id);
    return *this;
  }
  ~Object() { Free(1, &id); }

  operator GLuint() const { return id; }

 private:
  GLuint id = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

// GL takes offsets into the bound buffer as pointers.
// NOLINTNEXTLINE(performance-no-int-to-ptr): the pointer is a number to GL, never one to follow
inline const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Feeds a shader input from the bound buffer. `isFraction` reads bytes as 0..1.
template <class Vertex>
void Attribute(GLuint location, int count, GLenum type, size_t offset, bool isFraction = false) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, isFraction, sizeof(Vertex), BufferOffset(offset));
}

template <class Items>
void Upload(GLenum slot, const Buffer& buffer, const Items& items, GLenum usage) {
  glBindBuffer(slot, buffer);
  glBufferData(slot, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

inline void Switch(GLenum feature, bool isOn) { isOn ? glEnable(feature) : glDisable(feature); }

// Leaves the texture bound.
inline void SetSampling(const TextureObject& texture, GLint minFilter, GLint wrap) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace qb::gl
