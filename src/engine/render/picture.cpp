/*
 * Turns a mesh or an object's renderers into a square texture with a clear background. Both entry
 * points collect draw items and give them to a texture along with a function that paints them, so
 * the drawing waits until the texture calls for it. Painting fits an orthographic camera around
 * the items, draws them through the device's shared model passes into a larger target, and
 * averages the result down while reading it back.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/platform.h"
#include "engine/render/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

/// Samples across a pixel are up to three, but no more than this many across the whole picture: a large one is shown
/// shrunk, which smooths it further, and drawing nine times its pixels in software would take most of a frame.
constexpr int kMostOversampling = 3;
constexpr int kMostSamplesAcross = 640;
constexpr float kOutlineShare = 0.025f;

/// The box around the items' vertices, as a camera with that view sees them.
Bounds Extent(const std::vector<DrawItem>& items, const Mat4& view) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // The box starts inside out, so the first vertex sets both corners. With no vertices it stays
    // that way, which `Paint` checks for.
    Bounds box{Vec3(kFar), Vec3(-kFar)};
    for (const DrawItem& item : items) {
        const Mat4 matrix = view * item.matrix;
        for (const Vertex& vertex : item.mesh->vertices) {
            // A skinned mesh is listed whole once for each bone, so only the vertices of the
            // item's own bone count; a negative bone takes them all.
            if (item.bone < 0 || item.bone == vertex.bone) box.Include(matrix * Vec4(vertex.position, 1));
        }
    }
    return box;
}

/// Reads the bound target a row at a time, averaging blocks of pixels whose colours are multiplied by their alpha.
/// Gives straight alpha.
Bitmap ReadShrunk(int size, int oversampling) {
    const int block = oversampling * oversampling;
    Bitmap small(size, size), band(size * oversampling, oversampling);
    for (int y = 0; y < size; ++y) {
        glReadPixels(0, y * oversampling, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE, band.pixels.data());
        for (int x = 0; x < size; ++x) {
            glm::ivec4 sum(0);
            for (int i = 0; i < block; ++i) {
                const Color32 pixel = band.At(x * oversampling + i % oversampling, i / oversampling);
                sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
            }
            // A block with no alpha at all is left as the bitmap was made, which also avoids
            // dividing by zero.
            if (sum.w == 0) continue;
            // Dividing by the summed alpha undoes the multiplication and weighs colours by
            // coverage. One opaque red pixel among three clear ones in a 2 by 2 block gives pure
            // red at alpha 255 / (255 * 4) = 0.25.
            const Vec4 straight = Vec4(sum) / static_cast<float>(sum.w);
            // OpenGL hands over the bottom row first, so rows are stored in reverse.
            small.At(x, size - 1 - y) =
                Pack({straight.x, straight.y, straight.z, sum.w / (255.0f * static_cast<float>(block))});
        }
    }
    return small;
}

Bitmap Paint(std::vector<DrawItem> items, const PictureView& pose) {
    const Quat rotation = Euler(pose.angles);
    const Mat4 view = glm::mat4_cast(glm::inverse(rotation));
    const Bounds box = Extent(items, view);
    if (box.min.x > box.max.x || !Platform::Current().GetDisplay().CanDraw()) return Bitmap(pose.size, pose.size);

    const Vec2 middle = Vec2(box.Center()) + pose.focus * Vec2(box.Size()) / 2.0f;
    // A factor of 0.5 would touch the picture's edges; the rest leaves a margin and room for the
    // outline. A longest side of 2 at zoom 1 gives 1.07, so the picture spans 2.14 units.
    const float half = std::max(box.Size().x, box.Size().y) * (0.51f + kOutlineShare) / pose.zoom;
    const Mat4 projection =
        glm::ortho(middle.x - half, middle.x + half, middle.y - half, middle.y + half, box.min.z - 1, box.max.z + 1);
    const Vec3 eye = rotation * Vec3(middle, box.min.z - 1000);
    // The sun turns with the camera, so the light comes from the same side of the picture at any
    // angle.
    Lighting studio{.sunDirection = rotation * Normalized(Vec3(0.5f, -0.6f, 0.65f)),
                    .sunColor = {0.48f, 0.44f, 0.34f},
                    .ambientColor = {0.72f, 0.74f, 0.82f}};

    ModelPasses& models = Graphics::Current().GetDevice().models;
    // A size of 128 is drawn at three times that, 384 across; 256 gets two, as 640 / 256 rounds
    // down; from 321 up it is one.
    const int oversampling = std::clamp(kMostSamplesAcross / pose.size, 1, kMostOversampling);
    const RenderTarget target(glm::ivec2(pose.size * oversampling), 1);
    target.Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    models.BeginFrame(projection * view, eye, studio, target);
    std::vector<DrawItem> opaque, transparent;
    for (const DrawItem& item : items) (item.material.IsTransparent() ? transparent : opaque).push_back(item);
    models.DrawOpaque(opaque);
    if (pose.outline.a > 0) {
        // The opaque items have been drawn by now, so the list is reused for their outlines.
        // Widths count pixels on a screen 960 high, so this one is always the same share of the
        // picture.
        for (DrawItem& item : opaque) item = {item.mesh, item.matrix, {pose.outline}, item.bone, 960 * kOutlineShare};
        models.DrawOutlines(opaque, 1);
    }
    models.DrawTransparent(transparent, eye);
    return ReadShrunk(pose.size, oversampling);
}

TexturePtr PaintLater(std::vector<DrawItem> items, const PictureView& view) {
    return std::make_shared<Texture>([items = std::move(items), view] { return Paint(items, view); });
}

}  // namespace

TexturePtr PictureOf(MeshPtr mesh, const PictureView& view) {
    return PaintLater({{std::move(mesh)}}, view);
}

TexturePtr PictureOf(Object& model, const PictureView& view) {
    std::vector<DrawItem> items;
    for (const Renderer* renderer : model.GetAllInChildren<Renderer>()) {
        if (renderer->IsEnabled()) renderer->Pose(items);
    }
    const Mat4 toModel = glm::inverse(model.WorldMatrix());
    // Taking out the model's own placement makes the picture independent of where it stands, how
    // it is turned and its scale.
    for (DrawItem& item : items) item.matrix = toModel * item.matrix;
    return PaintLater(std::move(items), view);
}

}  // namespace tide
