/*
 * Draws the interface's triangles, taking in each call either the batches that models can hide or
 * all the others. Draw projects vertices to pixels so that GatherRuns can tell which batches may
 * merge, then issues one draw call per run. UploadTextures goes first, so that the binds during
 * drawing find their pixels already on the device.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/canvas_runs.h"
#include "engine/render/device.h"

namespace tide {

CanvasPass::CanvasPass(DeviceCache& cache, FrameStats& stats)
    : cache_(cache),
      stats_(stats),
      plain_(shaders::kCanvasVertex, shaders::kColorFragment),
      textured_(shaders::kCanvasVertex, shaders::kTextureFragment),
      distanceField_(shaders::kCanvasVertex, shaders::kDistanceFieldFragment) {}

void CanvasPass::UploadTextures(const CanvasList& canvas) {
    // Painting a texture may draw a picture, which must not happen in the middle of the frame.
    for (const CanvasBatch& batch : canvas.batches) {
        if (batch.texture) cache_.Bind(batch.texture);
    }
}

void CanvasPass::Draw(const CanvasList& canvas, bool amongModels, const Mat4& viewProjection, Vec2 screen) {
    if (canvas.vertices.empty()) return;
    const auto toScreen = [&](CanvasBatch::Space space, Vec3 position) -> std::optional<Vec2> {
        if (space == CanvasBatch::Space::Screen) return Vec2(position);
        const Vec4 clip = viewProjection * Vec4(position, 1);
        // Dividing by a w of zero or less would mirror the point or blow it up, so its place is
        // given as unknown.
        if (!(clip.w > 0)) return std::nullopt;
        return (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
    };
    const CanvasRuns gathered = GatherRuns(
        canvas,
        [amongModels](const CanvasBatch& batch) { return (batch.space == CanvasBatch::Space::World) == amongModels; },
        toScreen);
    if (gathered.runs.empty()) return;

    const Mat4 screenToClip = glm::ortho(0.0f, screen.x, 0.0f, screen.y);
    const CanvasVertex& first = canvas.vertices.front();
    PointAttribute(0, 3, GL_FLOAT, sizeof first, &first.position);
    PointAttribute(1, 2, GL_FLOAT, sizeof first, &first.uv);
    PointAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof first, &first.color);
    PointAttribute(3, 1, GL_FLOAT, sizeof first, &first.edge);
    glDisable(GL_CULL_FACE);
    // Batches among the models keep the caller's depth test, which must be on for models to hide
    // them.
    if (!amongModels) glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Source colours count as already multiplied by alpha, as DeviceCache uploads them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const CanvasRuns::Run& run : gathered.runs) {
        const bool isField = run.shading == CanvasBatch::Shading::DistanceField;
        // A run without a texture is drawn plain, whatever its shading says.
        const GlProgram& program = !run.texture ? plain_ : isField ? distanceField_ : textured_;
        program.Use();
        program.Set("toClip", run.space == CanvasBatch::Space::Screen ? screenToClip : viewProjection);
        if (run.texture) cache_.Bind(run.texture);
        // The indices come straight from memory, so no element buffer may be bound here.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       gathered.indices.data() + run.firstIndex);
        ++stats_.drawCalls;
    }

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace tide
