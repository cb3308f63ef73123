#include "engine/render/graphics.h"

#include <string_view>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/device.h"

namespace tide {
namespace {

bool IsSoftware(std::string_view renderer) {
    const auto mentions = [renderer](std::string_view word) { return renderer.find(word) != std::string_view::npos; };
    return mentions("llvmpipe") || mentions("softpipe") || mentions("SwiftShader");
}

void DrawScene(Graphics::Device& device, const CanvasList& canvas) {
    const Vec2 size = device.scene->Size();
    DrawList list = DrawList::OfScene(size.x / size.y);
    const Vec3 eye = list.GetCamera().position;

    device.scene->Bind();
    const Color background = list.lighting.fogColor;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    ModelPasses& models = device.models;
    models.BeginFrame(list.ViewProjection(), eye, list.lighting, size);
    models.DrawOpaque(list.opaque);
    device.sea.Draw(list);
    models.DrawShadows(list.shadows, list.lighting);
    models.DrawLightPools(list.lightPools);
    models.DrawOutlines(list.outlines, size.x / size.y);
    models.DrawTransparent(list.transparent, eye);
    device.canvas.Draw(canvas, true, list.ViewProjection(), size);
}

/// Carries the scene over into the picture with its edges smoothed.
void SmoothScene(Graphics::Device& device) {
    if (device.samples > 1 || !device.blursEdges) return device.scene->CopyTo(device.picture->Framebuffer());
    device.picture->Bind();
    glDisable(GL_DEPTH_TEST);
    device.smoothing.Use();
    glBindTexture(GL_TEXTURE_2D, device.scene->ColorTexture());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

Graphics::Graphics() : device_(std::make_unique<Device>()) {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    device_->samples = IsSoftware(name) ? 1 : 4;
    // In software that takes some 8 ms of one core, which a small processor cannot spare.
    device_->blursEdges = std::thread::hardware_concurrency() >= 4;
    Log::Info("Drawing on {}, with {} samples to a pixel", name, device_->samples);
}

Graphics::~Graphics() = default;

Graphics& Graphics::Current() {
    return Static<Graphics>();
}

void Graphics::DrawFrame(const CanvasList& canvas) {
    Device& device = *device_;
    const glm::ivec2 size = Camera::ScreenSize();
    if (!device.picture || device.picture->Size() != size) {
        device.scene.emplace(size, device.samples);
        device.picture.emplace(size, 1);
    }
    device.cache.Sweep();
    device.canvas.Upload(canvas);
    device.stats = {};

    if (!canvas.hidesScene) {
        DrawScene(device, canvas);
        SmoothScene(device);
    }
    device.picture->Bind();
    device.canvas.Draw(canvas, false, Camera::Main().ViewProjection(static_cast<float>(size.x) / size.y), size);
    device.picture->CopyTo(0);
}

void Graphics::Finish() {
    glFinish();
}

Bitmap Graphics::Screenshot() {
    if (!device_->picture) return {};
    Bitmap image = device_->picture->Read();
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

const FrameStats& Graphics::Stats() const {
    return device_->stats;
}

}  // namespace tide
