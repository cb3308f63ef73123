/*
 * Builds the title screen that covers the game while it loads. The sky, sun and sea come first,
 * then the scenery, the lettering and the progress bar, so that later pieces are drawn over
 * earlier ones. One CanvasGroup fades them together, driven by an animator that answers the "Open"
 * and "Close" triggers. When the closing fade ends, the animator calls DisableWindow on the
 * LoadingScreen component, which also holds the bar and the animator.
 */
#include "content/windows/core/loading_window.h"

#include <cmath>

#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "game/core/scenes/loading_screen.h"

namespace tide {
namespace {

constexpr Color kZenith = Color::Hex(0x3F9BE0);
constexpr Color kHaze = Color::Hex(0xD4F3F7);
/// How far the horizon lies above the middle of the screen; the island's picture is drawn to meet it.
constexpr float kHorizon = -40;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.35f;

// The colour depends on height alone, so 4 units of width are enough. At y = 0 it is the bottom
// colour, at y = 64 an even mix of the two.
Sprite VerticalGradient(std::string name, Color bottom, Color top) {
    constexpr Vec2 kSize{4, 128};
    const auto paint = [bottom, top, kSize](Vec2 point, float) { return Lerp(bottom, top, point.y / kSize.y); };
    return Sprite(std::move(name), {.size = kSize, .paint = paint});
}

void AddSkyAndSea(Object& screen) {
    // Whatever the window's shape, the two halves meet on the horizon and overhang the screen's edges.
    const Vec2 overhang{20, std::abs(kHorizon) + 20};
    // The sky reaches down to -44 and the sea starts at -40, so an overlap of 4 units keeps a gap
    // from opening between them.
    const Placement above{
        .anchorMin = Pin::kLeft, .pivot = Pin::kBottom, .position = {0, kHorizon - 4}, .size = overhang};
    const Placement below{.anchorMax = Pin::kRight, .pivot = Pin::kTop, .position = {0, kHorizon}, .size = overhang};
    AddImage(screen, "Sky", above, VerticalGradient("title sky", kHaze, kZenith)).blocksPointer = true;
    // Added before the sea, which therefore covers its lower part: the picture spans 90 ± 380,
    // from -290 up to 470.
    AddImage(screen, "Sun", Centered(Pin::kCenter, {0, 90}, {760, 760}), SunburstSprite(), kWhite.WithAlpha(0.3f))
        .object()
        .Add<IdleMotion>(IdleMotion::Kind::Turn);
    AddImage(screen, "Sea", below, VerticalGradient("title sea", palette::kDeepSea.Shade(0.8f), palette::kShallows))
        .blocksPointer = true;
}

void AddScenery(Object& screen) {
    struct Cloud {
        Vec2 offset;
        float width;
    };
    for (const auto& [offset, width] : {Cloud{{-190, 150}, 190}, Cloud{{205, 105}, 150}, Cloud{{170, 415}, 170},
                                        Cloud{{-520, 300}, 260}, Cloud{{560, 220}, 230}}) {
        AddIcon(screen, "title_cloud", Centered(Pin::kCenter, offset, {width, width}));
    }
    AddIcon(screen, "title_island", Centered(Pin::kCenter, {0, -20}, {520, 520}));
    AddIcon(screen, "title_ship", Centered(Pin::kCenter, {-150, -205}, {170, 170}))
        .object()
        .Add<IdleMotion>(IdleMotion::Kind::Bob);
}

void AddTitle(Object& screen) {
    const TextStyle lettering = kBannerText.Size(96).OneLine();
    // The shadow is the same word 8 units lower, added first so that the gold lettering lies on
    // top.
    AddText(screen, "TitleShadow", Centered(Pin::kCenter, {0, 292}, {500, 130}), lettering.Tint(palette::kInk),
            "TIDEHOLD");
    AddText(screen, "Title", Centered(Pin::kCenter, {0, 300}, {500, 130}), lettering.Tint(palette::kGold), "TIDEHOLD");
}

StateMachine OpeningAndClosing() {
    StateMachine machine;
    // No transition leads here: after the first "Open" or "Close" the machine stays in one of the
    // two fading states.
    machine.Add("Shown");
    machine.Add("Opening", Clip(kFadeInSeconds).Float("Alpha", {{0, 0}, {kFadeInSeconds, 1}}));
    // The event sits on the last key, where alpha reaches 0; any earlier, it would cut the fade
    // short.
    machine.Add(
        "Closing",
        Clip(kFadeOutSeconds).Float("Alpha", {{0, 1}, {kFadeOutSeconds, 0}}).Event(kFadeOutSeconds, "DisableWindow"));
    machine.FromAny("Closing").On("Close").Fade(0);
    machine.FromAny("Opening").On("Open").Fade(0);
    return machine;
}

}  // namespace

LoadingScreen& AddLoadingWindow(Object& parent) {
    Object& screen = AddScreen(parent, "LoadingScreen", CanvasOrder::kLoading);
    screen.SetActive(false);
    AddSkyAndSea(screen);
    AddScenery(screen);
    AddTitle(screen);

    LoadingScreen& window = screen.Add<LoadingScreen>();
    window.loadingSlider = AddBar(screen, "Progress", Centered(Pin::kCenter, {0, -370}, {400, 36}), Tone::Gold);
    window.loadingSlider->SetValue(0.2f);

    CanvasGroup& group = screen.Add<CanvasGroup>();
    Animator& animator = screen.Add<Animator>(OpeningAndClosing());
    animator.realTime = true;
    // "Alpha" here and "DisableWindow" below must match the names used in the clips. The group
    // lives on the same screen as the animator, so the captured reference outlasts this function.
    animator.BindFloat(
        "Alpha", [&group](float alpha) { group.alpha = alpha; }, 1);
    animator.Bind("DisableWindow", &window, &LoadingScreen::DisableWindow);
    window.animator = animator;
    return window;
}

}  // namespace tide
