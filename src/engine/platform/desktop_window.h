/*
 * Declares a window that owns its SDL handles: `Open` has to succeed before drawing or polling,
 * and the destructor releases everything.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/platform/platform.h"

// Declared by name only, so that including this header does not pull in SDL.
struct SDL_Window;
union SDL_Event;

namespace tide {

/// The game's window on the desktop, and the input that arrives in it.
class DesktopWindow : public Display {
public:
    DesktopWindow() = default;
    // A copy would release the same window and context twice.
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow() override;

    Status Open(const std::string& title, glm::ivec2 size);
    std::vector<InputEvent> PollEvents();

    glm::ivec2 Size() const override;
    bool CanDraw() const override { return context_ != nullptr; }
    void Present() override;

private:
    std::optional<InputEvent> Translate(const SDL_Event& event) const;
    Vec2 ToPixels(int windowX, int windowY) const;

    SDL_Window* window_ = nullptr;
    // SDL's context handle is a plain `void*`. Null means that nothing can be drawn yet.
    void* context_ = nullptr;
};

}  // namespace tide
