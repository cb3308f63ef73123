#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/mesh.h"

namespace tide {

struct CanvasList;

/// What the last frame cost.
struct FrameStats {
    int triangles = 0;  ///< Of the models in view.
    int shadowTriangles = 0;
    int drawCalls = 0;
};

/// Draws frames with OpenGL ES 3.0. Ask for it only when the display can draw.
class Graphics {
public:
    Graphics();
    ~Graphics();

    static Graphics& Current();

    /// Draws the main camera's view and then `canvas`, ready for the display to present.
    void DrawFrame(const CanvasList& canvas) {
        DrawScene(canvas);
        Compose(canvas);
    }
    // The two halves of a frame.
    /// The main camera's view, off the display.
    void DrawScene(const CanvasList& canvas);
    /// Puts the scene that `DrawScene` drew on the display, then `canvas` over it, and sets the device painting.
    void Compose(const CanvasList& canvas);
    /// Whether the device paints on threads of its own, as a software rasteriser does. Then the last frame is best
    /// shown between the halves of the next, so that the device finishes it while that frame's scene is prepared.
    bool ShowsFramesLate() const;
    /// Whether the device has painted all of the last frame that `Compose` finished.
    bool HasFinishedFrame() const;
    /// Hands the textures of `canvas` to the device now, and draws it where nobody sees it, so that the frame that
    /// first shows it need not ready anything.
    void Upload(const CanvasList& canvas);
    /// Readies `mesh` to be drawn, and to cast its shadow, so that the frame that first shows it need not.
    void Upload(const MeshPtr& mesh);
    /// Waits until the last frame is really there.
    void Finish();
    /// The last frame's pixels; call it before the display presents them.
    Bitmap Screenshot();
    const FrameStats& Stats() const;

    /// The passes and what they share; for the files of this folder.
    struct Device;
    Device& GetDevice() { return *device_; }

private:
    std::unique_ptr<Device> device_;
};

}  // namespace tide
