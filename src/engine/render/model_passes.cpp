/*
 * Draws the models of a frame in passes that differ in shader, blending, depth and stencil state.
 * BeginFrame has to come first: it uploads the uniforms and turns on the depth test and culling
 * that the passes rely on. Each pass then switches on what it needs and puts it back, so that the
 * next finds the same state. Shadows and light pools scale the colour already in the target, so
 * what they fall on must have been drawn before them.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/device.h"

namespace tide {

ModelPasses::ModelPasses(DeviceCache& cache, FrameStats& stats)
    : stream_(cache, stats),
      stats_(stats),
      model_(shaders::kModelVertex, shaders::kColorFragment),
      shadow_(shaders::kShadowVertex, shaders::kUniformFragment),
      outline_(shaders::kOutlineVertex, shaders::kColorFragment),
      cover_(shaders::kAreaVertex, shaders::kUniformFragment) {}

void ModelPasses::BeginFrame(const Mat4& viewProjection, Vec3 eye, Lighting& lighting, const RenderTarget& target,
                             const Rect& hidden) {
    stream_.BeginFrame(viewProjection, eye, lighting, target, hidden);
    const Vec2 size = target.Size();
    FrameUniforms frame{.viewProjection = viewProjection,
                        .eye = {eye, Time::Now()},
                        .toSun = {-lighting.sunDirection, 0},
                        .sunColor = ToVec4(lighting.sunColor),
                        .ambientColor = ToVec4(lighting.ambientColor),
                        .fogColor = ToVec4(lighting.fogColor),
                        .fogRange = {lighting.fogStart, 1 / (lighting.fogEnd - lighting.fogStart), 0, 0},
                        .ground = {0, lighting.groundHeight, 0, 0},
                        .screen = {size, 1.0f / size}};

    // When there are too many lamps, each fades as it nears the first one left out, so that none pops.
    const auto remoteness = [eye](const Lighting::Lamp& lamp) { return Distance(lamp.position, eye); };
    // Sorts the caller's own list, nearest first, so that the lamp at index kMaxLamps is the first
    // one left out.
    std::ranges::sort(lighting.lamps, {}, remoteness);
    for (int i = 0; i < std::min<int>(kMaxLamps, lighting.lamps.size()); ++i) {
        const Lighting::Lamp& lamp = lighting.lamps[i];
        const bool crowded = lighting.lamps.size() > kMaxLamps;
        // The fade spans the last 2 units: if the first lamp left out is 20 away, one at 19 shines
        // at half strength and one at 18 or nearer in full.
        const float fade = crowded ? Clamp01((remoteness(lighting.lamps[kMaxLamps]) - remoteness(lamp)) / 2) : 1;
        frame.lampPlaces[i] = {lamp.position, 1 / Square(lamp.range)};
        frame.lampColors[i] = ToVec4(lamp.color * fade);
    }
    // This also binds the buffer to the general uniform target, which is the one that glBufferData
    // fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameUniforms_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Needs the depth test on, as OpenGL writes no depth without it, and comes before culling is
    // enabled because FillDepth switches that off.
    if (!hidden.IsEmpty()) FillDepth(hidden, size);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

// Nearer than anything, so that what lies behind fails the depth test before it is painted.
void ModelPasses::FillDepth(const Rect& area, Vec2 screen) {
    cover_.Use();
    cover_.Set("area", shaders::ClipArea(area, screen));
    glDisable(GL_CULL_FACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void ModelPasses::DrawOpaque(const std::vector<DrawItem>& items) {
    model_.Use();
    stats_.triangles += stream_.Draw(items, MeshForm::Full);
}

// Each shadow takes the sun's share of the light out of what is under it. The stencil sees that it happens once.
void ModelPasses::DrawShadows(const std::vector<DrawItem>& items, const Lighting& lighting) {
    constexpr float kBouncedSunlight = 0.15f;
    shadow_.Use();
    const Color inShade = Lerp(lighting.ambientColor, lighting.OnOpenGround(), kBouncedSunlight);
    // The blend multiplies by this ratio. With ambient 0.3 and open ground 1, the shade is 0.405
    // and the factor 0.415 / 1.01 = 0.41. The 0.01 avoids dividing by 0 and gives a factor of 1
    // where both are black.
    shadow_.Set("color", (ToVec4(inShade) + 0.01f) / (ToVec4(lighting.OnOpenGround()) + 0.01f));
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    // Writes the 1 only where the depth test passes too, so a hidden shadow doesn't use up the
    // pixel's one darkening.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDepthMask(GL_FALSE);
    stats_.shadowTriangles += stream_.Draw(items, MeshForm::Shadow);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
}

void ModelPasses::DrawLightPools(const std::vector<DrawItem>& items) {
    model_.Use();
    glEnable(GL_BLEND);
    // Gives target * (1 + source), so light brings out the ground's own colour: 0.5 on 0.4 makes
    // 0.6, and black stays black. Alpha is left alone.
    glBlendFuncSeparate(GL_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    stats_.triangles += stream_.Draw(items, MeshForm::Full);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Marks where the models are, then draws them a little larger everywhere else.
void ModelPasses::DrawOutlines(const std::vector<DrawItem>& items, float aspect) {
    constexpr float kClipUnitsPerPixel = 2.0f / 960;
    // Differs from the 1 that DrawShadows leaves in the stencil, so shaded pixels aren't taken for
    // models.
    constexpr int kMark = 2;
    if (items.empty()) return;
    outline_.Use();
    glEnable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);

    outline_.Set("inflation", Vec4(0));
    // The test fails everywhere, which paints nothing but writes the mark, even where a model is
    // hidden, since the stencil is tested before depth.
    glStencilFunc(GL_NEVER, kMark, 0xFF);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    stats_.triangles += stream_.Draw(items, MeshForm::Outline);

    // Clip space is 2 units across either way, so x is divided by the aspect to make the line
    // equally thick in both directions.
    outline_.Set("inflation", Vec4(1 / aspect, 1, 0, 0) * kClipUnitsPerPixel);
    glStencilFunc(GL_NOTEQUAL, kMark, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_CULL_FACE);
    stats_.triangles += stream_.Draw(items, MeshForm::Outline);

    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
}

void ModelPasses::DrawTransparent(std::vector<DrawItem>& items, Vec3 eye) {
    // Farthest first, so that nearer items blend over those behind. The stable sort keeps items at
    // equal distances in their given order.
    std::ranges::stable_sort(items, std::greater{},
                             [eye](const DrawItem& item) { return SqrDistance(item.matrix[3], eye); });
    model_.Use();
    glEnable(GL_BLEND);
    // Expects colours already multiplied by alpha. A colour with alpha 0 is then purely added, so
    // glowing and see-through items can share one sorted pass.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    stats_.triangles += stream_.Draw(items, MeshForm::Full);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace tide
