/*
 * Puts up a drum and a window whose buttons play tunes, sound effects and feedbacks one at a time.
 * `PlaceSoundStage` makes the drum first, as the punches take it for their target, then fills one
 * grid in three passes: gold for feedbacks, purple for tunes, blue for effects. Each feedback has
 * a player of its own, while the tunes share one audio source and the effects another.
 */
#include "content/scenes/workshop/sound_stage.h"

#include "content/art/effects.h"
#include "content/sounds/catalogue.h"
#include "content/windows/kit/kit.h"
#include "engine/audio/audio_source.h"
#include "engine/feedback/feedback_player.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"

namespace tide {
namespace {

constexpr float kDrumHeight = 1.2f;

void ModelDrum(MeshBuilder& b) {
    constexpr int kSides = 10;
    constexpr float kRim = 0.72f, kBelly = 0.8f, kFoot = 0.52f;
    const Vec3 top{0, kDrumHeight, 0};
    b.Paint(palette::kWood, 0.05f).Lathe({}, {{kFoot, 0}, {kBelly, kDrumHeight * 0.55f}, {kRim, kDrumHeight}}, kSides);
    b.Paint(palette::kCloth).Cylinder(top, kRim, 0.04f, kSides);
    b.Paint(palette::kFriend).Torus(top, kRim, 0.07f, kSides).Torus({0, kDrumHeight * 0.5f, 0}, kBelly, 0.05f, kSides);
    b.Paint(palette::kRope).Around(kSides, [&](int) {
        b.Mirrored([&] {
            // A rope and its mirror image part at the top and end 0.25 to either side below. That
            // is about half a side's width, 0.8 x tan 18 = 0.26, so neighbours nearly meet and
            // form a zigzag.
            b.Tube(top + kForward * (kRim + 0.04f), {0.25f, kDrumHeight * 0.5f, kBelly}, 0.025f, 0.025f, 3);
        });
    });
}

/// Clips and feedbacks go by their names in the code, which is what a developer looks for.
Button& AddEntry(Object& grid, std::string_view name, Tone tone) {
    Button& button = AddButton(grid, std::string(name), {}, {.tone = tone, .writable = true, .fontSize = 17});
    // The name is written straight onto the label, with no key to translate.
    ButtonText(button).text = name;
    return button;
}

void ListFeedbacks(Object& grid, Object& stage, Object& drum) {
    const Ref<ParticleEffect> dust = effects::Attach(effects::Dust(), stage);
    const feedback::Action puff = [dust] { dust->Play(); };
    const std::pair<const char*, std::vector<feedback::Step>> sequences[] = {
        {"ScalePunch", {feedback::ScalePunch{.target = drum}}},
        {"Squash", {feedback::ScalePunch{.target = drum, .squash = true}, puff}},
        {"CameraShake", {feedback::CameraShake{}}},
        {"SlowMotion", {feedback::SlowMotion{.seconds = 2}, puff}},
        {"Haptic", {feedback::Haptic{.strength = 1, .seconds = 0.2f}}},
    };
    for (const auto& [name, steps] : sequences) {
        auto& player = stage.Add<FeedbackPlayer>();
        // Copies the steps, since the table is a local and gone when a button is tapped.
        player.steps = steps;
        AddEntry(grid, name, Tone::Gold).onClick.Subscribe(&player, &FeedbackPlayer::Play);
    }
}

void ListTunes(Object& grid, AudioSource& source) {
    source.loop = true;
    for (const synth::Tune& tune : synth::AllTunes()) {
        AddEntry(grid, tune.name, Tone::Purple).onClick.Subscribe(&source, [&source, name = tune.name] {
            // There is one source for the tunes, so a new tune replaces the clip of the last.
            source.clip = {std::string(name)};
            source.Play();
        });
    }
}

/// Each tap plays the next variant.
void ListEffects(Object& grid, AudioSource& source) {
    for (const synth::Effect& effect : synth::AllEffects()) {
        // The callback owns its clips and its count: with three variants, taps play 0, 1, 2 and
        // then 0 again. An effect needs at least one clip, or the remainder would divide by zero.
        auto playNext = [&source, clips = effect.Clips(), taps = 0u]() mutable {
            source.PlayOneShot(clips[taps++ % clips.size()]);
        };
        AddEntry(grid, effect.name, Tone::Blue).onClick.Subscribe(&source, playNext);
    }
}

}  // namespace

void PlaceSoundStage(Vec3 center) {
    Object& stage = Object::Create("SoundStage", center);
    Object& drum = AddModel(stage, "Drum", SharedMesh("Drum", ModelDrum)).object();

    const Window window = AddWindow(
        stage, "SoundWindow",
        {.titleKey = "workshop.sound", .size = {516, 330}, .modal = false, .pin = Pin::kBottom, .offset = {0, 16}});
    Object& grid = AddScrollGrid(AddScrollView(window.body, "List", Filling()), "Entries", 3, {142, 54});
    ListFeedbacks(grid, stage, drum);
    // The tunes set looping and change the clip on their source, so the effects are given a second
    // one.
    ListTunes(grid, window.root.Add<AudioSource>());
    ListEffects(grid, window.root.Add<AudioSource>());

    Object& sign = AddWorldCanvas(stage, "Sign", kUp * (kDrumHeight + 1.6f), {130, 56});
    AddButton(sign, "OpenSounds", Filling(), {.key = "workshop.sound", .fontSize = 22})
        .onClick.Subscribe(&window.root, [&root = window.root] { root.SetActive(true); });
}

}  // namespace tide
