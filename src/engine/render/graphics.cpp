#include "engine/render/graphics.h"

#include <algorithm>
#include <iterator>
#include <thread>
#include <vector>

#include <malloc.h>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/device.h"
#include "engine/render/stock_meshes.h"

namespace tide {
namespace {

/// A software rasteriser allocates and frees megabytes in every frame. Left to itself, the allocator hands them back to
/// the system each time, and faulting them in again takes a quarter of a busy frame.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
}

/// What of the scene the interface hides. The scene's edges are smoothed with the pixels beside them, so those along
/// the rim of what is covered are still drawn.
Rect Hidden(const CanvasList& canvas) {
    constexpr float kSmoothingReach = 2;
    if (canvas.covered.IsEmpty()) return {};
    return {canvas.covered.min + kSmoothingReach, canvas.covered.max - kSmoothingReach};
}

void DrawView(Graphics::Device& device, DrawList list, const CanvasList& canvas) {
    const Vec2 size = device.scene->Size();
    const Vec3 eye = list.GetCamera().position;

    device.scene->Bind();
    const Color background = list.lighting.fogColor;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    ModelPasses& models = device.models;
    models.BeginFrame(list.ViewProjection(), eye, list.lighting, *device.scene, Hidden(canvas));
    models.DrawOpaque(list.opaque);
    device.sea.Draw(list);
    models.DrawShadows(list.shadows, list.lighting);
    models.DrawLightPools(list.lightPools);
    models.DrawOutlines(list.outlines, size.x / size.y);
    models.DrawTransparent(list.transparent, eye);
    device.canvas.Draw(canvas, true, list.ViewProjection(), size);
}

/// The rectangles that together cover all of a screen of that size but `hidden`.
std::vector<Rect> Around(const Rect& hidden, Vec2 screen) {
    if (hidden.IsEmpty()) return {{{}, screen}};
    const std::vector<Rect> bands{{{}, {screen.x, hidden.min.y}},
                                  {{0, hidden.max.y}, screen},
                                  {{0, hidden.min.y}, {hidden.min.x, hidden.max.y}},
                                  {{hidden.max.x, hidden.min.y}, {screen.x, hidden.max.y}}};
    std::vector<Rect> shown;
    std::ranges::copy_if(bands, std::back_inserter(shown), [](const Rect& band) { return !band.IsEmpty(); });
    return shown;
}

/// Carries the scene over to the display with its edges smoothed, but for what the interface hides.
void SmoothScene(Graphics::Device& device, const Rect& hidden) {
    if (device.resolved) {
        device.scene->CopyTo(device.resolved->Framebuffer());
        return device.resolved->CopyTo(0);
    }
    if (!device.blursEdges) return device.scene->CopyTo(0);
    const Vec2 size = device.scene->Size();
    BindDisplay(size);
    glDisable(GL_DEPTH_TEST);
    device.smoothing.Use();
    glBindTexture(GL_TEXTURE_2D, device.scene->ColorTexture());
    for (const Rect& band : Around(hidden, size)) {
        device.smoothing.Set("area", shaders::ClipArea(band, size));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

/// A driver finishes a shader only when it first draws with it, which takes several frames' time. So every pass draws
/// something here, to be painted over, and none of them stalls in the middle of play.
void Rehearse(Graphics::Device& device, float aspect) {
    Camera camera;
    camera.position = kUp * 5.0f;
    camera.rotation = Euler(90, 0, 0);
    DrawList list(camera, aspect, {});
    const DrawItem ball{StockMeshes::Get().ball, Compose(kUp, camera.rotation, Vec3(2))};
    list.opaque = list.transparent = list.shadows = list.lightPools = list.outlines = {ball};

    CanvasList canvas{.vertices = {{kUp}, {kRight}, {kForward}}, .indices = {0, 1, 2}, .covered = {{0, 0}, {8, 8}}};
    const auto texture = std::make_shared<Texture>(Bitmap(3, 3));
    using enum CanvasBatch::Shading;
    for (const auto space : {CanvasBatch::Space::World, CanvasBatch::Space::WorldOnTop}) {
        canvas.batches.push_back({nullptr, Plain, space, 0, 3});
        canvas.batches.push_back({texture, Plain, space, 0, 3});
        canvas.batches.push_back({texture, DistanceField, space, 0, 3});
    }
    DrawView(device, list, canvas);
    BindDisplay(device.scene->Size());
    device.canvas.Draw(canvas, false, list.ViewProjection(), device.scene->Size());
}

}  // namespace

Graphics::Graphics() : device_(std::make_unique<Device>()) {
    if (DrawsInSoftware()) KeepFreedMemory();
    device_->paintsOnItsOwn = DrawsInSoftware();
    device_->samples = device_->paintsOnItsOwn ? 1 : 4;
    // In software that takes some 8 ms of one core, which a small processor cannot spare.
    device_->blursEdges = std::thread::hardware_concurrency() >= 4;
    Log::Info("Drawing on {}, with {} samples to a pixel", DeviceName(), device_->samples);
}

Graphics::~Graphics() = default;

Graphics& Graphics::Current() {
    return Static<Graphics>();
}

void Graphics::DrawScene(const CanvasList& canvas) {
    Device& device = *device_;
    const glm::ivec2 size = Camera::ScreenSize();
    const float aspect = static_cast<float>(size.x) / size.y;
    if (!device.scene || device.scene->Size() != size) {
        const bool isFirst = !device.scene;
        device.scene.emplace(size, device.samples);
        if (device.samples > 1) device.resolved.emplace(size, 1);
        if (isFirst) Rehearse(device, aspect);
    }
    device.cache.Sweep();
    device.canvas.UploadTextures(canvas);
    device.stats = {};
    if (!canvas.hidesScene) DrawView(device, DrawList::OfScene(aspect, Hidden(canvas)), canvas);
}

void Graphics::Compose(const CanvasList& canvas) {
    Device& device = *device_;
    const glm::ivec2 size = device.scene->Size();
    if (!canvas.hidesScene) SmoothScene(device, Hidden(canvas));
    BindDisplay(size);
    device.canvas.Draw(canvas, false, Camera::Main().ViewProjection(static_cast<float>(size.x) / size.y), size);
    if (device.composed) glDeleteSync(device.composed);
    device.composed = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // A software rasteriser paints nothing until it is told to.
    glFlush();
}

bool Graphics::HasFinishedFrame() const {
    const GLsync composed = device_->composed;
    return !composed || glClientWaitSync(composed, 0, 0) != GL_TIMEOUT_EXPIRED;
}

void Graphics::Upload(const CanvasList& canvas) {
    Device& device = *device_;
    device.canvas.UploadTextures(canvas);
    // A software driver grows its stores for the triangles of a draw, and readies itself for a texture, only as it
    // first draws them; that would be done in the first frame of the largest window. So all is drawn once here, where
    // nobody sees it.
    const glm::ivec2 size = Camera::ScreenSize();
    if (size.x <= 0 || size.y <= 0) return;
    const RenderTarget unseen(size, 1);
    unseen.Bind();
    device.canvas.Draw(canvas, false, Mat4(1), unseen.Size());
    BindDisplay(unseen.Size());
}

void Graphics::Upload(const MeshPtr& mesh) {
    device_->cache.Get(mesh, MeshForm::Full);
    device_->cache.Get(mesh, MeshForm::Shadow);
}

void Graphics::Finish() {
    glFinish();
}

Bitmap Graphics::Screenshot() {
    if (!device_->scene) return {};
    Bitmap image = ReadDisplay(device_->scene->Size());
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

bool Graphics::ShowsFramesLate() const {
    return device_->paintsOnItsOwn;
}

const FrameStats& Graphics::Stats() const {
    return device_->stats;
}

}  // namespace tide
