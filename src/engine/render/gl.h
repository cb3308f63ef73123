#pragma once

// Owners for the few kinds of OpenGL object that the passes use.

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"

namespace tide {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Generate(1, &name_); }
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlName() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A vertex and a fragment shader. Both begin with the prelude of shaders.h.
class GlProgram {
public:
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(name_); }
    // These set a uniform of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint name_;
};

/// Somewhere to draw: colour, depth and stencil. With one sample to a pixel, the colour is a texture.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return size_; }
    bool IsMultisampled() const { return samples_ > 1; }
    GLuint ColorTexture() const { return color_; }
    GLuint Framebuffer() const { return framebuffer_; }
    void Bind() const;
    void CopyTo(GLuint framebuffer) const;

private:
    glm::ivec2 size_;
    int samples_;
    GlFramebuffer framebuffer_;
    GlTexture color_;
    GlRenderbuffer sampledColor_, depth_;
};

std::string_view DeviceName();
bool DrawsInSoftware();

/// Makes the display's own picture the one that is drawn in.
void BindDisplay(glm::ivec2 size);
Bitmap ReadDisplay(glm::ivec2 size);

/// Feeds a shader input from memory, starting at `first`. Bytes are read as 0..1.
void PointAttribute(GLuint location, int count, GLenum type, std::size_t stride, const void* first);

constexpr Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace tide
