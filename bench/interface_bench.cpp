#include "bench/frame_timing.h"
#include "content/scenes/workshop/widget_gallery.h"
#include "engine/scene/object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/interface.h"

namespace tide {
namespace {

void OpenGallery() {
    const Wiring wiring;
    AddWidgetGallery(Object::Create("Interface")).SetActive(true);
}

/// A window that fills the screen, over an empty scene.
void WindowFrame(benchmark::State& state) {
    TestEngine engine({.draws = true});
    OpenGallery();
    MeasureFrames(state, engine);
}
BENCHMARK(WindowFrame)->Name("frame/window")->Apply(AsFrames);

/// Laying that window out and turning it into triangles.
void PaintWindow(benchmark::State& state) {
    TestEngine engine;
    OpenGallery();
    for (auto _ : state) benchmark::DoNotOptimize(&Interface::Paint());
}
BENCHMARK(PaintWindow)->Name("interface/paint")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tide
