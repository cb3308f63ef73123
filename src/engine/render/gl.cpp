/*
 * Wraps the OpenGL ES calls that the passes share: building programs, setting up targets off the
 * display, copying their colour elsewhere and reading the display back. A shader, program or
 * framebuffer that fails is logged and kept, so construction carries on. The functions work
 * through OpenGL's global bindings and do not put them back, so a caller must bind its own
 * framebuffer, texture and viewport again afterwards.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/render/shaders.h"

namespace tide {
namespace {

// Shaders and programs answer alike whether a step succeeded, and why not.
void ReportFailure(GLuint name, GLenum status, void (*getStatus)(GLuint, GLenum, GLint*),
                   void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*), fmt::format_string<const char*> message) {
    GLint succeeded = 0;
    getStatus(name, status, &succeeded);
    if (succeeded) return;
    // Starts empty, so the message still has a valid string to show if the driver writes no log.
    char reason[1024] = "";
    getLog(name, sizeof reason, nullptr, reason);
    Log::Error(message, static_cast<const char*>(reason));
}

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
    // A view need not end in a zero byte, but `glShaderSource` reads up to one when it is given no
    // lengths. The joined string supplies it, and must live until that call returns.
    const std::string whole = ShaderPrelude() + std::string(source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    ReportFailure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "A shader does not compile: {}");
    glAttachShader(program, shader);
    // This only marks the shader for deletion while the program still holds it; it goes when the
    // program does.
    glDeleteShader(shader);
}

void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // Zero asks for storage without multisampling. A framebuffer that mixes renderbuffers with a
    // texture is complete only if the renderbuffers have zero samples, so a count of 1 must not be
    // passed on as it is.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : name_(glCreateProgram()) {
    AttachShader(name_, GL_VERTEX_SHADER, vertexSource);
    AttachShader(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    ReportFailure(name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "A shader program does not link: {}");
}

GlProgram::~GlProgram() {
    glDeleteProgram(name_);
}

// A name that the linked program does not use gives location -1, which OpenGL ignores, so setting
// it does nothing. The same holds for the other overloads.
void GlProgram::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(name_, uniform), value);
}

void GlProgram::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0].x);
}

// Leaves the new framebuffer bound. With several samples the colour lives in `sampledColor_`, and
// `color_` is a name without storage, so such a target must be copied to a plain one before its
// colour can be sampled.
RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size_(size), samples_(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (samples > 1) {
        AttachStorage(sampledColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // Smoothing reads beside each pixel; clamping repeats the rim there, where the default
        // wrap would bring in the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    }
    AttachStorage(depth_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The graphics device cannot draw at {} x {}", size.x, size.y);
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

// Copies colour only. From a multisampled target the blit also merges the samples, which OpenGL ES
// allows only between equal rectangles, hence no scaling here. Reading and drawing are left bound
// to different framebuffers.
void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Blitting into an incomplete framebuffer would copy nothing and raise an OpenGL error.
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return;
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Needs a current context. The text belongs to OpenGL, so the view is not to be freed.
std::string_view DeviceName() {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

bool DrawsInSoftware() {
    const auto mentions = [](std::string_view word) { return DeviceName().find(word) != std::string_view::npos; };
    return mentions("llvmpipe") || mentions("softpipe") || mentions("SwiftShader");
}

void BindDisplay(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

Bitmap ReadDisplay(glm::ivec2 size) {
    BindDisplay(size);
    Bitmap image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL's first row is the bottom one, so rows are swapped from the outside in. Of five rows,
    // 0 trades with 4 and 1 with 3, while row 2 stays.
    for (int row = 0; row < size.y / 2; ++row) {
        std::swap_ranges(&image.At(0, row), &image.At(0, row) + size.x, &image.At(0, size.y - 1 - row));
    }
    return image;
}

// While a buffer is bound to GL_ARRAY_BUFFER, `first` counts as an offset into it and not as an
// address.
void PointAttribute(GLuint location, int count, GLenum type, std::size_t stride, const void* first) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride), first);
}

}  // namespace tide
