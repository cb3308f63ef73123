/*
 * Gives a program without a screen a simulated date and an optional OpenGL ES context. Drawing
 * goes to an EGL pbuffer that is replaced whenever the display is resized. Until drawing is
 * enabled, the display only remembers its size.
 */
#include "engine/platform/headless_platform.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace tide {

std::chrono::system_clock::time_point SimulatedClock::UtcNow() const {
    // The system clock counts whole ticks, so fractional seconds must be rounded first: 1.2346
    // becomes 1235 milliseconds. `SkipDate` shifts the start date, which moves this result but not
    // `Seconds`.
    return startDate_ + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds_));
}

struct OffscreenDisplay::Context {
    // Mesa's surfaceless platform needs no display server.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;

    // The display stays initialised: unloading the driver would turn its globals into leaks.
    ~Context() {
        // EGL puts off destroying whatever is still current, so the context is released first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroySurface(display, surface);
        eglDestroyContext(display, context);
    }

    bool Create() {
        // clang-format off
        const EGLint wanted[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
        // clang-format on
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        EGLint found = 0;
        if (!eglInitialize(display, nullptr, nullptr)) return false;
        // The call can succeed and still match nothing, hence the count.
        if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0) return false;
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
        return context != EGL_NO_CONTEXT;
    }

    bool UseSurface(glm::ivec2 size) {
        const EGLint extent[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
        EGLSurface old = std::exchange(surface, eglCreatePbufferSurface(display, config, extent));
        const bool current = eglMakeCurrent(display, surface, surface, context);
        // The old surface goes only after the context has moved to the new one.
        if (old != EGL_NO_SURFACE) eglDestroySurface(display, old);
        // Some drivers accept a context with no surface at all, so being current does not prove
        // that the surface was made.
        return current && surface != EGL_NO_SURFACE;
    }
};

OffscreenDisplay::OffscreenDisplay() = default;
// Defined here because destroying the pointer needs the whole of `Context`, which the header only
// declares.
OffscreenDisplay::~OffscreenDisplay() = default;

Status OffscreenDisplay::EnableDrawing() {
    if (context_) return {};
    auto context = std::make_unique<Context>();
    if (!context->Create() || !context->UseSurface(size_)) return Failure{"OpenGL ES 3.0 is not available off screen"};
    // Kept only once everything has worked, so `CanDraw` stays false after a failure and another
    // try is possible.
    context_ = std::move(context);
    return {};
}

void OffscreenDisplay::Resize(glm::ivec2 size) {
    size_ = size;
    if (context_) context_->UseSurface(size);
}

void OffscreenDisplay::Present() {
    // Calling an empty `std::function` would throw.
    if (onPresent) onPresent();
}

}  // namespace tide
