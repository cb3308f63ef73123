#include <algorithm>
#include <tuple>

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/time.h"
#include "engine/render/device.h"

namespace tide {
namespace {

bool IsMirrored(const DrawItem& item) {
    return glm::determinant(glm::mat3(item.matrix)) < 0;
}

bool ShareBatch(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.bone == b.bone && IsMirrored(a) == IsMirrored(b);
}

void SortIntoBatches(std::vector<DrawItem>& items) {
    std::ranges::sort(items, {}, [](const DrawItem& item) { return std::tuple(item.mesh.get(), item.bone); });
}

Instance ToInstance(const DrawItem& item) {
    const Material& material = item.material;
    const float cover = material.overlay.a;
    const float mode = material.additive ? 2 : material.unlit ? 1 : item.outlineWidth;
    return {{glm::row(item.matrix, 0), glm::row(item.matrix, 1), glm::row(item.matrix, 2)},
            ToVec4(material.tint.Shade(1 - cover)),
            ToVec4((material.emission + material.overlay * cover).WithAlpha(mode))};
}

}  // namespace

ModelPasses::ModelPasses(DeviceCache& cache, FrameStats& stats)
    : cache_(cache),
      stats_(stats),
      model_(shaders::ModelVertex(), shaders::kColorFragment),
      shadow_(shaders::ShadowVertex(), shaders::kUniformFragment),
      outline_(shaders::OutlineVertex(), shaders::kColorFragment) {}

void ModelPasses::BeginFrame(const Mat4& viewProjection, Vec3 eye, Lighting& lighting, glm::ivec2 size) {
    FrameUniforms frame{.viewProjection = viewProjection,
                        .eye = {eye, Time::Now()},
                        .toSun = {-lighting.sunDirection, 0},
                        .sunColor = ToVec4(lighting.sunColor),
                        .ambientColor = ToVec4(lighting.ambientColor),
                        .fogColor = ToVec4(lighting.fogColor),
                        .fogRange = {lighting.fogStart, 1 / (lighting.fogEnd - lighting.fogStart), 0, 0},
                        .shadowSlant = {lighting.ShadowSlant() + kUp * lighting.groundHeight, 0},
                        .screen = {size, 1.0f / Vec2(size)}};

    // When there are too many lamps, each fades as it nears the first one left out, so that none pops.
    const auto remoteness = [eye](const Lighting::Lamp& lamp) { return Distance(lamp.position, eye); };
    std::ranges::sort(lighting.lamps, {}, remoteness);
    for (int i = 0; i < std::min<int>(kMaxLamps, lighting.lamps.size()); ++i) {
        const Lighting::Lamp& lamp = lighting.lamps[i];
        const bool crowded = lighting.lamps.size() > kMaxLamps;
        const float fade = crowded ? Clamp01((remoteness(lighting.lamps[kMaxLamps]) - remoteness(lamp)) / 2) : 1;
        frame.lampPlaces[i] = {lamp.position, 1 / Square(lamp.range)};
        frame.lampColors[i] = ToVec4(lamp.color * fade);
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameUniforms_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
}

void ModelPasses::DrawOpaque(std::vector<DrawItem>& items) {
    SortIntoBatches(items);
    model_.Use();
    stats_.triangles += Draw(items, MeshForm::Full);
}

// Each shadow takes the sun's share of the light out of what is under it. The stencil sees that it happens once.
void ModelPasses::DrawShadows(std::vector<DrawItem>& items, const Lighting& lighting) {
    constexpr float kBouncedSunlight = 0.15f;
    SortIntoBatches(items);
    shadow_.Use();
    const Color inShade = Lerp(lighting.ambientColor, lighting.OnOpenGround(), kBouncedSunlight);
    shadow_.Set("color", (ToVec4(inShade) + 0.01f) / (ToVec4(lighting.OnOpenGround()) + 0.01f));
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDepthMask(GL_FALSE);
    stats_.shadowTriangles += Draw(items, MeshForm::Shadow);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
}

void ModelPasses::DrawLightPools(std::vector<DrawItem>& items) {
    model_.Use();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    stats_.triangles += Draw(items, MeshForm::Full);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Marks where the models are, then draws them a little larger everywhere else.
void ModelPasses::DrawOutlines(std::vector<DrawItem>& items, float aspect) {
    constexpr float kClipUnitsPerPixel = 2.0f / 960;
    constexpr int kMark = 2;
    if (items.empty()) return;
    SortIntoBatches(items);
    outline_.Use();
    glEnable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);

    outline_.Set("inflation", Vec4(0));
    glStencilFunc(GL_NEVER, kMark, 0xFF);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    stats_.triangles += Draw(items, MeshForm::Outline);

    outline_.Set("inflation", Vec4(1 / aspect, 1, 0, 0) * kClipUnitsPerPixel);
    glStencilFunc(GL_NOTEQUAL, kMark, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_CULL_FACE);
    stats_.triangles += Draw(items, MeshForm::Outline);

    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
}

void ModelPasses::DrawTransparent(std::vector<DrawItem>& items, Vec3 eye) {
    std::ranges::stable_sort(items, std::greater{},
                             [eye](const DrawItem& item) { return SqrDistance(item.matrix[3], eye); });
    model_.Use();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    stats_.triangles += Draw(items, MeshForm::Full);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

int ModelPasses::Draw(std::span<const DrawItem> items, MeshForm form) {
    if (items.empty()) return 0;
    std::vector<Instance> instances(items.size());
    std::ranges::transform(items, instances.begin(), ToInstance);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(Instance), instances.data(), GL_STREAM_DRAW);

    int triangles = 0;
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        const DrawItem& item = items[first];
        end = first + 1;
        while (end < items.size() && ShareBatch(item, items[end])) ++end;
        const DeviceMesh& mesh = cache_.Get(item.mesh, form);
        const DeviceMesh::Range part = mesh.Part(item.bone);
        if (part.count == 0) continue;

        mesh.Bind();
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        for (int input = 0; input < kInstanceInputs; ++input) {
            PointAttribute(kFirstInstanceInput + input, 4, GL_FLOAT, sizeof(Instance),
                           first * sizeof(Instance) + input * sizeof(Vec4));
        }
        const int copies = static_cast<int>(end - first);
        glFrontFace(IsMirrored(item) ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, part.count, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(part.first * sizeof(std::uint32_t)), copies);
        triangles += part.count / 3 * copies;
        ++stats_.drawCalls;
    }
    glFrontFace(GL_CW);
    glBindVertexArray(0);
    return triangles;
}

}  // namespace tide
