/*
 * Builds the village's working buildings. The sawmill and the press go through MakeProcessor,
 * which gives them an input pad, an output pad and an upgrade offer, while the iron miner and the
 * kiln each fill in an ItemGenerator; the workbench has no machinery. Each machine's work clip
 * carries named events, and sparks, chips and noise are bound to those names, so they keep time
 * with the motion. The animator must therefore exist before effects and noise are attached to it.
 */
#include "content/art/effects.h"
#include "content/art/figures/item_models.h"
#include "content/prefabs/pickups/drops.h"
#include "content/prefabs/village/buildings.h"
#include "content/prefabs/village/site_parts.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/tags.h"
#include "game/economy/production/item_generator.h"
#include "game/economy/production/item_processor.h"

namespace tide::village {
namespace {

/// Goods go in on the left and come out on the right.
constexpr Vec3 kInputPad = kPadPlace - kRight * 1.25f;
constexpr Vec3 kOutputPad = kPadPlace + kRight * 1.25f;
/// From a pad to the counter that floats over its far edge.
constexpr Vec3 kCounterOffset{0, 0.1f, -1.45f};

/// Whole turns of a part about one axis, over the length of a clip.
void Spin(Clip& clip, std::string part, Vec3 axis, float turns) {
    // The clip's length is read here, so it must be set beforehand. Five turns over 2.4 s become a
    // last key of 1800 degrees; a fraction of a turn would make the loop jump.
    clip.Rotation(std::move(part), {{0, {}}, {clip.Length(), axis * (360 * turns), Ease::Linear}});
}

// Gives a machine its two states, each reached from any state by the trigger of its own name.
// Looping is set here, so callers pass a plain clip. The fade back to Idle lets parts glide home
// from wherever the work stopped.
Animator& AddWorkAnimator(Object& model, Clip working) {
    StateMachine machine;
    machine.Add("Idle");
    machine.Add("Work", working.Loop());
    machine.FromAny("Work").On("Work");
    machine.FromAny("Idle").On("Idle").Fade(0.4f);
    Animator& animator = model.Add<Animator>(std::move(machine));
    animator.posesOnDemand = true;
    return animator;
}

/// Plays an effect at each "Strike" event of the animator's clips.
void AddStrikeEffect(Animator& animator, const Prefab& effect, Vec3 place) {
    // The effect hangs on the animator's object, so `place` is in that object's space. It stays
    // silent unless a clip has an event named exactly "Strike".
    ParticleEffect& particles = effects::Attach(effect, animator.object(), place);
    animator.Bind("Strike", &particles, &ParticleEffect::Play);
}

/// A ring that fills as a batch is worked on.
Image& AddProgressDial(Object& root) {
    Object& dial = AddWorldCanvas(root, "Progress", kPadPlace + Vec3(0, 0.9f, 1.1f), {34, 34});
    AddImage(dial, "Rim", Filling(), DiscSprite(), palette::kInk.WithAlpha(0.8f));
    Image& fill = AddImage(dial, "Fill", Filling(3), DiscSprite(), palette::kLeafLight);
    fill.fill = ImageFill::Radial;
    // The dial starts empty; the fill is returned so that the processor can drive it.
    fill.fillAmount = 0;
    AddIcon(dial, "arrow_right", Filling(7));
    return fill;
}

// Makes a finished building process `input` into `output`. The animator must already be on the
// model, as the processor only keeps a reference to it.
void MakeProcessor(Object& root, Building_Scriptable& building, std::string icon, const std::string& input,
                   const std::string& output, Animator& animator) {
    ItemProcessor& processor = root.Add<ItemProcessor>();
    processor.allItemsData = &AllItemsData::Load();
    processor.inputResourceName = input;
    processor.outputResourceName = output;
    processor.productionAnimator = animator;
    processor.progressImage = AddProgressDial(root);

    const auto addSide = [&](ProcessorTriggerType type, std::string name, Vec3 place, std::string goods, Color color) {
        const Pad pad = AddPad(root, std::move(name), tags::kProcessor, place, goods, color);
        ProcessorTrigger& trigger = pad.zone.Add<ProcessorTrigger>();
        trigger.linkedProcessor = processor;
        // Both pads carry the same tag and the same processor, so this type is what tells input
        // from output.
        trigger.triggerType = type;
        return AddCounter(pad.zone, "Counter", kCounterOffset, goods);
    };
    const Counter in = addSide(ProcessorTriggerType::Input, "Input", kInputPad, input, palette::kFire);
    const Counter out = addSide(ProcessorTriggerType::Output, "Output", kOutputPad, output, palette::kSuccess);
    processor.inputIcon = in.icon;
    processor.inputCountText = in.text;
    processor.outputIcon = out.icon;
    processor.outputCountText = out.text;

    // The upgrade offer needs a StoreScript to hang on, so the machine gets one of the Recycler
    // type on its own root.
    StoreScript& station = root.Add<StoreScript>();
    station.storeType = StoreScript::StoreType::Recycler;
    OfferUpgrade(station, root, building, std::move(icon));
}

/// Hidden goods in layers of four, the first on `base`.
std::vector<Ref<Object>> AddStack(Object& model, const std::string& goods, Vec3 base, int count) {
    std::vector<Ref<Object>> stack;
    for (int i = 0; i < count; ++i) {
        // Integer division picks the spot before the float scales it. Piece 5 has 5 % 2 = 1, 5 / 4
        // = 1 and 5 / 2 % 2 = 0, so it lies at x = 0.21, y = 0.40, z = -0.19, in the second layer.
        // Putting the float first would turn the divisions into fractions.
        const Vec3 place(i % 2 * 0.42f - 0.21f, 0.14f + i / 4 * 0.26f, i / 2 % 2 * 0.38f - 0.19f);
        Object& piece = AddModel(model, goods, ItemMesh(goods), base + place).object();
        piece.SetLocalScale(0.75f);
        piece.SetActive(false);
        stack.emplace_back(piece);
    }
    return stack;
}

// Only the counter's text is kept, since the generator's goods, and so the icon, stay the same.
void AddOutputPad(ItemGenerator& station, Vec3 place, const std::string& goods) {
    const Pad pad = AddPad(station.object(), "Output", tags::kItemGenerator, place, goods, palette::kSuccess);
    station.resourceCount = AddCounter(pad.zone, "Counter", kCounterOffset, goods).text;
}

Object& AddHiddenPiece(Object& model, const std::string& goods) {
    Object& piece = AddModel(model, goods, ItemMesh(goods)).object();
    piece.SetActive(false);
    return piece;
}

void AddKilnHood(ItemGenerator& kiln, Object& model) {
    constexpr float kLift = 0.75f;
    // The rig hangs kLift above the belt and the clip lowers the hood by the same kLift, so the
    // hood comes down exactly to belt height. It rests there from 0.18 to 0.32 s, and both events
    // fall within that rest.
    Object& rig = model.AddChild("HoodRig", kKilnBelt + kUp * kLift);
    AddModel(rig, "Hood", KilnHoodMesh());
    StateMachine machine;
    machine.Add("Raised");
    machine.Add("Press",
                Clip(0.6f)
                    .Position("Hood", {{0, {}}, {0.18f, kUp * -kLift, Ease::In}, {0.32f, kUp * -kLift}, {0.6f, {}}})
                    .Event(0.2f, "PlayParticles")
                    .Event(0.2f, "Noise"));
    // Restart lets a new press begin while the last one is still playing, and without a fade the
    // hood starts from the top at once.
    machine.FromAny("Press").On("Press").Restart().Fade(0);
    // This must be set before the Bind and the noise below, which reach the animator through the
    // kiln.
    kiln.animator = rig.Add<Animator>(std::move(machine));
    kiln.particleSystem = effects::Attach(effects::HitSparks(), model, kKilnBelt + kUp * 0.2f);
    EventPlayer& events = rig.Add<EventPlayer>();
    events.itemGenerator = kiln;
    kiln.animator->Bind("PlayParticles", &events, &EventPlayer::PlayParticles);
    AddWorkNoise(*kiln.animator, "kilnFlare");
}

}  // namespace

void BuildWorkbench(Object& root, Building_Scriptable& building) {
    MakeBuilding(root, WorkbenchMesh(0), {3.6f, 3, 2});
    // The mesh function itself is passed on, not a mesh, so that a mesh can be made for each
    // level; the building starts with the one for level 0.
    AddLevels(root, building, WorkbenchMesh);
    OfferUpgrade(AddStorePad(root, StoreScript::StoreType::WorkBench, "anvil", {0, 0, -2.8f}), root, building,
                 "workbench");
}

void BuildSawmill(Object& root, Building_Scriptable& building) {
    Object& model = MakeBuilding(root, SawmillMesh(0));
    AddLevels(root, building, SawmillMesh);
    AddModel(model, "Blade", SawBladeMesh(), kSawBladePivot);
    AddModel(model, "Sails", MillSailsMesh(), kMillSailsPivot);
    AddModel(model, "Log", SawLogMesh(), kSawLogStart);

    Clip working(2.4f);
    Spin(working, "Blade", kForward, 5);
    Spin(working, "Sails", -kForward, 1);
    const Vec3 fed = kRight * 0.75f;
    // The log is fed twice in each loop, 0.75 to the right in 0.9 s and back in 0.3 s.
    working.Position("Log", {{0, {}}, {0.9f, fed}, {1.2f, {}}, {2.1f, fed}, {2.4f, {}}});
    // The second pair is the first one 1.2 s later, to match the second feed, and the noises are
    // spaced the same way. If the log's keys move, these times must move too.
    for (const float time : {0.5f, 0.8f, 1.7f, 2.0f}) working.Event(time, "Strike");
    for (const float time : {0.35f, 1.55f}) working.Event(time, "Noise");
    // The clip is passed by value, so motions and events added to it after this call would not
    // reach the animator.
    Animator& animator = AddWorkAnimator(model, working);
    AddWorkNoise(animator, "sawing");
    AddStrikeEffect(animator, effects::Chips(palette::kSand), kSawBladePivot + kUp * 0.4f);
    MakeProcessor(root, building, "sawmill", "Wood", "Board", animator);
}

void BuildIronPress(Object& root, Building_Scriptable& building) {
    Object& model = MakeBuilding(root, PressMesh(0));
    AddLevels(root, building, PressMesh);
    AddModel(model, "Ram", PressRamMesh(), kPressRamPivot);
    AddModel(model, "Flywheel", FlywheelMesh(), kFlywheelPivot);
    Place(effects::Smoke(), kPressChimneyTop, 0, &model).SetLocalScale(0.6f);

    Clip working(1);
    Spin(working, "Flywheel", kForward, 1);
    const Vec3 down = kUp * -0.62f;
    // The ram lifts a little, drops in 0.12 s, rests until 0.6 s and rises again. Both events
    // below sit at 0.42 s, the moment it lands.
    working.Position("Ram", {{0, {}}, {0.3f, kUp * 0.2f}, {0.42f, down, Ease::In}, {0.6f, down}, {1, {}}});
    Animator& animator = AddWorkAnimator(model, working.Event(0.42f, "Strike").Event(0.42f, "Noise"));
    AddWorkNoise(animator, "pressStroke");
    // Sparks are placed where the ram ends its stroke, hence the same `down` as in the clip.
    AddStrikeEffect(animator, effects::HitSparks(), kPressRamPivot + down - kForward * 0.3f);
    MakeProcessor(root, building, "press", "Iron", "Ironplate", animator);
}

void BuildIronMiner(Object& root) {
    Object& model = MakeBuilding(root, MinerMesh());
    AddModel(model, "Drill", DrillMesh(), kDrillPivot);
    AddModel(model, "Wheel", FlywheelMesh(), kMinerWheelPivot - kForward * 0.25f);

    Clip working(1.6f);
    Spin(working, "Drill", kUp, 4);
    Spin(working, "Wheel", kForward, 1);
    // Turning and plunging are separate tracks on one part, so the drill bores as it sinks. The
    // strike at 0.7 s comes just before the lowest point at 0.8 s.
    working.Position("Drill", {{0, {}}, {0.8f, kUp * -0.45f}, {1.6f, {}}});
    working.Event(0.45f, "Noise").Event(0.7f, "Strike");

    ItemGenerator& miner = root.Add<ItemGenerator>();
    miner.itemPrefab = GoodsPrefab("Iron");
    miner.maxCapacity = 12;
    miner.waitingSecond = 5;
    miner.baseAnimator = AddWorkAnimator(model, working);
    AddWorkNoise(*miner.baseAnimator, "drilling");
    AddStrikeEffect(*miner.baseAnimator, effects::Chips(palette::kSoil), kDrillPivot);
    // The capacity must be set by now, as it sizes the pile: 12 pieces in three layers of four.
    miner.itemsList = AddStack(model, "Iron", kMinerCartFloor, miner.maxCapacity);
    miner.itemOffsetPosition_2 = root.AddChild("Cart", kMinerCartFloor);
    AddOutputPad(miner, kPadPlace, "Iron");
}

void BuildKiln(Object& root) {
    Object& model = MakeBuilding(root, KilnMesh(), {3.6f, 3, 2.8f});
    ItemGenerator& kiln = root.Add<ItemGenerator>();
    // Unlike the miner, the kiln also takes goods in, so it has a second prefab, a second pile and
    // an input pad.
    kiln.reciever = true;
    kiln.itemPrefab = GoodsPrefab("Wood");
    kiln.changedItemPrefab = GoodsPrefab("Charcoal");
    kiln.maxCapacity = 12;
    kiln.waitingSecond = 1;

    // Three stations along the belt, 1.35 apart: wood enters on the left, changes under the hood
    // and leaves on the right as charcoal.
    const Vec3 onBelt = kKilnBelt + kUp * 0.2f, toEnd = kRight * 1.35f;
    kiln.itemOffsetPosition = root.AddChild("Intake", onBelt - toEnd);
    kiln.itemChangingPosition = root.AddChild("Hearth", onBelt);
    kiln.itemOffsetPosition_2 = root.AddChild("Outlet", onBelt + toEnd);
    kiln.itemToChange = AddHiddenPiece(model, "Wood");
    kiln.changedItem = AddHiddenPiece(model, "Charcoal");
    // Wood and charcoal have separate piles, one at each end of the belt, and each has room for
    // the full capacity.
    kiln.recievedItemList = AddStack(model, "Wood", kKilnBelt - toEnd, kiln.maxCapacity);
    kiln.itemsList = AddStack(model, "Charcoal", kKilnBelt + toEnd, kiln.maxCapacity);
    AddKilnHood(kiln, model);

    Object& chimney = model.AddChild("Chimney", kKilnChimneyTop);
    Clip puffing(0.7f);
    // This clip moves nothing and serves as a timer: while the Work state plays, its event sends
    // up a puff of dust every 0.7 s. The animator sits on the chimney top itself, so the effect
    // needs no offset.
    kiln.baseAnimator = AddWorkAnimator(chimney, puffing.Event(0.1f, "Strike"));
    AddStrikeEffect(*kiln.baseAnimator, effects::Dust(), {});
    Place(effects::Smoke(palette::kSmoke), {}, 0, &chimney).SetLocalScale(0.7f);

    AddPad(root, "Input", tags::kItemReciever, kInputPad, "Wood", palette::kFire);
    AddOutputPad(kiln, kOutputPad, "Charcoal");
    kiln.processBar = AddWorldBar(root.AddChild("Progress", kKilnBelt - kForward * 0.6f), -0.2f, Tone::Gold, 70);
    // The bar stays hidden until something switches it on.
    kiln.processBar->object().SetActive(false);
}

}  // namespace tide::village
