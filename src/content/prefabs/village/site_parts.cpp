/*
 * Supplies the parts from which the village's buildings are put together: the rising model, the
 * pads with their trigger zones, the upgrade and price signs, and the counters. MakeRising is the
 * base, since it creates the "Model" child and the animator that MakeBuilding and AddLevels build
 * upon. Pads are a zone plus a marking on the ground; store pads and buy zones add their script to
 * that. The functions wire references between components but leave it to those components to show,
 * hide and fill things during play.
 */
#include "content/prefabs/village/site_parts.h"

#include "content/art/effects.h"
#include "content/prefabs/controller/sound.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/feedback/feedback_player.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/sound/nearby_sound.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/buildings/building_looks.h"
#include "game/economy/buildings/buyzone.h"
#include "game/economy/data/building_data.h"

namespace tide::village {
namespace {

constexpr float kPadSide = 100;
/// With the hero's own width, he is in the zone once his feet are on the pad.
constexpr float kZoneRadius = 0.7f;

Image& AddMarking(Object& parent, float side, std::string icon, Color color) {
    Object& marking = AddGroundCanvas(parent, "Marking", kUp * 0.03f, Vec2(side));
    AddImage(marking, "Fill", Filling(2), SurfaceSprite(Surface::Plain), color.WithAlpha(0.8f));
    AddImage(marking, "Frame", Filling(), SurfaceSprite(Surface::Frame), kWhite);
    // The margin grows with the side, 16 on a pad of 100 and 19.2 on a buy zone of 120, so the
    // icon keeps its proportion.
    return AddIcon(marking, std::move(icon), Filling(side * 0.16f));
}

void MakeZone(Object& zone, std::string_view tag, float radius) {
    zone.SetTag(tag);
    zone.SetLayer(layers::kZone);
    zone.Add<SphereCollider>(radius, kUp * 0.6f).SetTrigger();
}

// The icon of 36, the gap of 2 and the text of 32 fill the row's width of 70. MakeBuyZone counts
// on that width when it sizes its sign.
RequiredMaterials AddMaterialRow(Object& list) {
    Object& row = AddRow(list, "Material", Sized(70, 36), 2);
    Image& icon = AddIcon(row, {}, Sized(36, 36));
    return {row, AddText(row, "Missing", Sized(32, 36), kHeadingText.Left().OneLine()), icon};
}

}  // namespace

Object& MakeRising(Object& root) {
    StateMachine machine;
    machine.Add("Standing");
    // The model starts almost flat, overshoots to 1.25 of its height, squashes to 0.88 and ends at
    // exactly 1, so it is left at its true size.
    machine.Add("Bought", Clip(0.75f).Stretch("Model", {{0, {0.5f, 0.02f, 0.5f}},
                                                        {0.3f, {0.9f, 1.25f, 0.9f}, Ease::Out},
                                                        {0.48f, {1.08f, 0.88f, 1.08f}},
                                                        {0.75f, Vec3(1), Ease::OutBack}}));
    // The trigger works from any state, and Restart lets it play again after the first time, which
    // AddLevels needs for its upgrades.
    machine.FromAny("Bought").On("Bought").Restart().Fade(0);
    // The clip finds its target by this name, and so does AddLevels.
    Object& model = root.AddChild("Model");
    root.Add<Animator>(std::move(machine));
    return model;
}

Object& MakeBuilding(Object& root, MeshPtr mesh, Vec3 footprint) {
    Object& model = MakeRising(root);
    model.Add<MeshRenderer>(std::move(mesh));
    // An obstacle is placed by its middle, so half its height lifts its base to the ground.
    root.Add<NavObstacle>(footprint, kUp * (footprint.y / 2));
    return model;
}

// Call it after MakeRising or MakeBuilding: it dereferences the "Model" child without a check, and
// the feedback fires the trigger of their animator. `building` is kept by address and has to
// outlive the root.
void AddLevels(Object& root, Building_Scriptable& building, MeshPtr (*meshOfLevel)(int)) {
    constexpr int kUpgrades = 2;
    Object& model = *root.FindChild("Model");
    BuildingLooks& looks = root.Add<BuildingLooks>();
    looks.buildingData = &building;
    // Levels count from 1, so the model of level 1 is the first entry in `additions`.
    for (int level = 1; level <= kUpgrades; ++level) {
        looks.additions.emplace_back(AddModel(model, fmt::format("Level{}", level), meshOfLevel(level)).object());
    }
    looks.upgradeFeedback = root.Add<FeedbackPlayer>();
    looks.upgradeFeedback->steps = {feedback::Haptic{}, feedback::Action([&root] {
                                        root.Get<Animator>()->SetTrigger("Bought");
                                        Instantiate(effects::Confetti(), root.Position() + kUp * 2.0f);
                                        GamePlayController::Find()->soundManager->TowerUpgrade();
                                    })};
}

// The sound components go on the animator's own object, and the clip has to carry events named
// "Noise" for anything to be heard.
void AddWorkNoise(Animator& animator, std::string_view sound) {
    NearbySound& noise = animator.object().Add<NearbySound>();
    noise.clips = SoundVariants(sound);
    noise.source = animator.object().Add<AudioSource>();
    animator.Bind("Noise", &noise, &NearbySound::Play);
}

Pad AddPad(Object& root, std::string name, std::string_view tag, Vec3 place, std::string icon, Color color) {
    Object& zone = root.AddChild(std::move(name), place);
    MakeZone(zone, tag, kZoneRadius);
    return {zone, AddMarking(zone, kPadSide, std::move(icon), color)};
}

StoreScript& AddStorePad(Object& root, StoreScript::StoreType type, std::string icon, Vec3 place) {
    const Pad pad = AddPad(root, "Pad", tags::kStore, place, std::move(icon), palette::kFriend);
    StoreScript& store = pad.zone.Add<StoreScript>();
    store.storeType = type;
    return store;
}

void OfferUpgrade(StoreScript& station, Object& root, Building_Scriptable& building, std::string icon) {
    constexpr float kSide = 64;
    Object& canvas = KeepClearOfSides(AddWorldCanvas(root, "UpgradeSign", {1.3f, 3.6f, 0}, Vec2(kSide)));
    AddButton(canvas, "UpgradeButton", Sized(kSide, kSide), {.icon = "upgrade", .tone = Tone::Gold, .round = true})
        .object()
        .Add<PopIn>(0.3f);
    // The sign starts hidden; the station holds it as `upgradeButton` to bring it up.
    canvas.SetActive(false);
    station.upgradeButton = canvas;
    station.buildingScriptable = &building;
    station.storeIcon = Sprite(std::move(icon));
}

Counter AddCounter(Object& parent, std::string name, Vec3 place, std::string icon) {
    Object& canvas = KeepClearOfSides(AddWorldCanvas(parent, std::move(name), place, {104, 34}));
    AddPanel(canvas, "Back", Filling(), Surface::Shade);
    return {AddIcon(canvas, std::move(icon), Pinned(Pin::kLeft, {-2, 0}, {36, 36})),
            AddText(canvas, "Count", Filling({34, 2, 6, 2}), kLabelText.Size(21).OneLine())};
}

Buyzone& MakeBuyZone(Object& zone, Building_Scriptable& building, std::string icon, Vec3 signPlace) {
    // The marking here is 1.2 times as wide as a store pad's, so the zone grows with it, from 0.7
    // to 0.9.
    MakeZone(zone, tags::kBuyZone, kZoneRadius + 0.2f);
    Buyzone& buyzone = zone.Add<Buyzone>();
    buyzone.buildingData = &building;
    // Marking and price hang under one child, so the zone's script can handle them together as
    // `buildingCanvas`.
    Object& signs = zone.AddChild("Signs");
    buyzone.buildingCanvas = signs;
    AddMarking(signs, kPadSide * 1.2f, std::move(icon), palette::kGold);

    // Room for the longest building name, or for the materials.
    const float width = std::max(200.0f, 24 + 74.0f * building.resourceRequired.size());
    Object& sign = AddBubble(signs, "Price", signPlace, {width, 82});
    AddLabel(sign, building.localizationKey, TopStrip(26, {10, 7}), kBodyText.OneLine());
    Object& list = AddRow(sign, "Materials", BottomStrip(38, {8, 8}), 4);
    // One row for each required resource, in the same order, so that an index means the same in
    // both lists. The number of rows is fixed here.
    for (std::size_t i = 0; i < building.resourceRequired.size(); ++i) {
        buyzone.requiredMaterialsGo.push_back(AddMaterialRow(list));
    }
    // The whole zone starts inactive, trigger and signs alike, until it is switched on to offer
    // the building.
    zone.SetActive(false);
    return buyzone;
}

}  // namespace tide::village
