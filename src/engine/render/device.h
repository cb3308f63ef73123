#pragma once

// The passes that make up a frame. Each leaves blending, stencil and scissor off, and depth writes on.

#include <optional>
#include <vector>

#include "engine/render/canvas_list.h"
#include "engine/render/device_cache.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/shaders.h"
#include "engine/render/triangle_stream.h"

namespace tide {

/// Draws lists of meshes.
class ModelPasses {
public:
    ModelPasses(DeviceCache& cache, FrameStats& stats);

    /// Tells every shader about the view and the light. Nothing is painted within `hidden`, in pixels, which the
    /// interface will paint over.
    void BeginFrame(const Mat4& viewProjection, Vec3 eye, Lighting& lighting, const RenderTarget& target,
                    const Rect& hidden = {});
    void DrawOpaque(const std::vector<DrawItem>& items);
    void DrawShadows(const std::vector<DrawItem>& items, const Lighting& lighting);
    void DrawLightPools(const std::vector<DrawItem>& items);
    void DrawOutlines(const std::vector<DrawItem>& items, float aspect);
    void DrawTransparent(std::vector<DrawItem>& items, Vec3 eye);

private:
    void FillDepth(const Rect& area, Vec2 screen);

    TriangleStream stream_;
    FrameStats& stats_;
    GlProgram model_, shadow_, outline_, cover_;
    GlBuffer frameUniforms_;
};

class SeaPass {
public:
    explicit SeaPass(DeviceCache& cache);

    void Draw(const DrawList& list);

private:
    DeviceCache& cache_;
    GlProgram program_;
    GlTexture ripples_;
};

class CanvasPass {
public:
    CanvasPass(DeviceCache& cache, FrameStats& stats);

    void UploadTextures(const CanvasList& canvas);
    /// Either the batches that models can hide, which need the scene's depth, or all the others.
    void Draw(const CanvasList& canvas, bool amongModels, const Mat4& viewProjection, Vec2 screen);

private:
    DeviceCache& cache_;
    FrameStats& stats_;
    GlProgram plain_, textured_, distanceField_;
};

struct Graphics::Device {
    FrameStats stats;
    DeviceCache cache;
    ModelPasses models{cache, stats};
    SeaPass sea{cache};
    CanvasPass canvas{cache, stats};
    GlProgram smoothing{shaders::kAreaVertex, shaders::kSmoothingFragment};
    int samples = 1;
    bool blursEdges = true;       ///< In place of multisampling.
    bool paintsOnItsOwn = false;  ///< On threads of its own, as a software rasteriser does.
    std::optional<RenderTarget> scene;
    std::optional<RenderTarget>
        resolved;  ///< With multisampling: the display may not be of the format to resolve into.
    /// Signalled once the device has painted the last frame that was composed.
    GLsync composed = nullptr;
};

}  // namespace tide
