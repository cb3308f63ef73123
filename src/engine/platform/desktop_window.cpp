/*
 * Opens an OpenGL ES window through SDL and turns SDL's events into the engine's own. Opening goes
 * in a fixed order: hints, SDL itself, context attributes, window, context, since each step reads
 * what the earlier ones set. Polling then drains SDL's queue and drops events that have no
 * counterpart. Pointer positions leave here in drawable pixels counted from the bottom left,
 * whatever the screen's scaling.
 */
#include "engine/platform/desktop_window.h"

#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

namespace tide {
namespace {

using Kind = InputEvent::Kind;
using Key = InputEvent::Key;

constexpr glm::ivec2 kSmallestWindow{240, 240};
// Usable bounds leave out the desktop's panels but not the window's own title bar.
constexpr int kTitleBarAllowance = 48;

/// Without a display, the library quietly picks a driver that shows nothing.
bool HasScreen() {
    // Ask only once SDL's video has started, as the driver's name is null before that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

glm::ivec2 FitToScreen(glm::ivec2 size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    // The tighter side decides, and the 1 below keeps a window from growing. On a usable 1366 by
    // 768, a size of 540 by 960 has room for 2.53 and 0.75 times itself, and becomes 405 by 720.
    const Vec2 room = Vec2(usable.w, usable.h - kTitleBarAllowance) / Vec2(size);
    return glm::max(glm::ivec2(Vec2(size) * std::min({room.x, room.y, 1.0f})), kSmallestWindow);
}

/// By position, so that the keys lie where they should in any layout.
Key KeyAt(SDL_Scancode code) {
    if (code == SDL_SCANCODE_A || code == SDL_SCANCODE_LEFT) return Key::Left;
    if (code == SDL_SCANCODE_D || code == SDL_SCANCODE_RIGHT) return Key::Right;
    if (code == SDL_SCANCODE_W || code == SDL_SCANCODE_UP) return Key::Up;
    if (code == SDL_SCANCODE_S || code == SDL_SCANCODE_DOWN) return Key::Down;
    if (code == SDL_SCANCODE_I) return Key::Inspect;
    return Key::None;
}

}  // namespace

DesktopWindow::~DesktopWindow() {
    // The context goes before its window, and both before SDL. The checks allow for an `Open` that
    // failed halfway.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

Status DesktopWindow::Open(const std::string& title, glm::ivec2 size) {
    // The first finger arrives as the mouse, which makes the two one pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Looking for a Wayland session that is not there would print a complaint of its own.
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The hints above must come first, because the video driver is chosen here. `HasScreen` runs
    // only if the start succeeded.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasScreen()) return Failure{"there is no display to open a window on"};

    // SDL reads these attributes when it creates the window and context, so setting them later
    // would have no effect.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The scene is drawn elsewhere, with a depth buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    size = FitToScreen(size);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Without a window the context stays null too, so one check covers both failures.
    if (!context_) return Failure{fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError())};
    SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
    // Adaptive sync lets a late frame through at once; not every driver has it.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    return {};
}

glm::ivec2 DesktopWindow::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    // At least one pixel each way, so that callers can divide by the size.
    return glm::max(size, 1);
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

std::vector<InputEvent> DesktopWindow::PollEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const std::optional<InputEvent> translated = Translate(event)) events.push_back(*translated);
    }
    return events;
}

std::optional<InputEvent> DesktopWindow::Translate(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_QUIT: return InputEvent{Kind::Quit};
        case SDL_MOUSEMOTION: return InputEvent{Kind::PointerMove, ToPixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL: return InputEvent{.kind = Kind::Wheel, .wheel = event.wheel.preciseY};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are ignored, so a pointer press is the left button or the first
            // finger.
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                              ToPixels(event.button.x, event.button.y)};
        // SDL repeats this while a key is held, and the repeats are passed on. A key without a
        // meaning still arrives, as `Key::None`.
        case SDL_KEYDOWN: return InputEvent{.kind = Kind::KeyDown, .key = KeyAt(event.key.keysym.scancode)};
        case SDL_KEYUP: return InputEvent{.kind = Kind::KeyUp, .key = KeyAt(event.key.keysym.scancode)};
        default: return {};
    }
}

Vec2 DesktopWindow::ToPixels(int windowX, int windowY) const {
    glm::ivec2 window;
    SDL_GetWindowSize(window_, &window.x, &window.y);
    // SDL counts down from the top, so Y is flipped before scaling. In a 400 by 300 window with
    // 800 by 600 pixels, (100, 50) becomes (100, 250) and then (200, 500).
    return Vec2(windowX, window.y - windowY) * Vec2(Size()) / Vec2(glm::max(window, 1));
}

}  // namespace tide
