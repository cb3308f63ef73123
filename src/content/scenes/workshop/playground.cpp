/*
 * Sets up a ground where walking, falling, floating and the network's clock can be watched at
 * work. `PlacePlayground` creates one root, and the helpers place their objects under it and fill
 * in each component's references right after adding it, since the component relies on them once it
 * runs. One crate prefab serves both the plate, whose crates are removed after a while, and the
 * sea, where a single crate stays. Sounds and the clock go through the game controller, which must
 * exist by then.
 */
#include "content/scenes/workshop/playground.h"

#include <utility>

#include "content/art/effects.h"
#include "content/art/figures/figures.h"
#include "content/art/terrain/scenery.h"
#include "content/scenes/workshop/widget_gallery.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/storage/analytics.h"
#include "engine/storage/settings.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/travel/network_time.h"
#include "game/core/travel/scenes_timer_script.h"
#include "game/sea/ships/floating.h"
#include "game/sea/ships/ship_cannon_controller.h"

namespace tide {
namespace {

using namespace palette;

// The model and the collider both take their size from this, so a crate rests where it seems to.
constexpr float kCrateSize = 0.8f;
constexpr float kSeaLevel = -0.9f;

/// Follows the hero about, harmlessly.
class Chaser : public Component {
public:
    Ref<NavAgent> agent;
    Ref<Animator> animator;

private:
    void OnStep() override {
        // With no hero in the scene the agent keeps its last destination.
        if (const Object* hero = FindWithTag(tags::kPlayer)) agent->SetDestination(hero->Position());
        const bool moving = Length(agent->Velocity()) > 0.2f;
        // Stores the new state and compares it with the old in one go, so a trigger is sent only
        // on a change. Going from rest to speed 3 sends "Run" once, then nothing until the speed
        // falls to 0.2 or less.
        if (std::exchange(moving_, moving) != moving) animator->SetTrigger(moving ? "Run" : "Idle");
    }

    bool moving_ = false;
};

/// Raises dust and a thud where its body lands hard.
class Thud : public Component {
    void OnContact(const Contact& contact) override {
        // Crates also touch things while they settle; contacts slower than 3 stay silent.
        if (Length(contact.relativeVelocity) < 3) return;
        Instantiate(effects::Dust(), contact.point);
        GamePlayController::Find()->soundManager->GroundImpact();
    }
};

void ModelCrate(MeshBuilder& b) {
    constexpr float kHalf = kCrateSize / 2;
    b.Paint(kWoodLight, 0.05f).Box({}, Vec3(kCrateSize * 0.92f));
    b.Paint(kWood).Around(4, [&](int) {
        // A post reaches 0.34 + 0.065 = 0.405 from the middle and a rail 0.34 + 0.06 = 0.40, which
        // keeps their outer faces out of one plane, where they would flicker.
        b.Box({kHalf - 0.06f, 0, kHalf - 0.06f}, {0.13f, kCrateSize, 0.13f});
        for (const float level : {0.06f - kHalf, kHalf - 0.06f})
            b.Box({0, level, kHalf - 0.06f}, {kCrateSize - 0.2f, 0.12f, 0.12f});
    });
}

Prefab FallingCrate() {
    return {"FallingCrate", [](Object& root) {
                root.Add<MeshRenderer>(SharedMesh("FallingCrate", ModelCrate));
                root.Add<BoxCollider>(Vec3(kCrateSize));
                root.Add<RigidBody>().bounciness = 0.3f;
                root.Add<Thud>();
            }};
}

/// Drops crates beside itself at the start, and whenever the hero steps on it.
class CratePlate : public Component {
public:
    // In world space, since the crates are created without a parent.
    Vec3 dropPoint;
    Ref<Outline> outline;

private:
    void OnStart() override { Start(DropCrates()); }

    void OnTriggerEnter(Collider& other) override {
        // Other bodies, such as a crate, can enter the trigger too; only the hero counts.
        if (!other.object().HasTag(tags::kPlayer)) return;
        outline->SetEnabled(true);
        Instantiate(effects::Confetti(), object().Position());
        GamePlayController::Find()->soundManager->MissionComplete();
        Analytics::Progression(ProgressionStatus::Complete, "Workshop plate");
        // Nothing here waits for an earlier batch, which lasts 5 x 0.35 = 1.75 seconds, so
        // stepping off and on again quickly can make two overlap.
        Start(DropCrates());
    }

    void OnTriggerExit(Collider& other) override {
        if (other.object().HasTag(tags::kPlayer)) outline->SetEnabled(false);
    }

    Routine DropCrates() {
        for (int crate = 0; crate < 5; ++crate) {
            const Vec3 place = dropPoint + Random().InsideUnitSphere() * 0.6f;
            // The removal is ordered at birth, 25 seconds ahead, so no list of crates has to be
            // kept.
            Destroy(Instantiate(FallingCrate(), place, Random().Rotation()), 25);
            co_await WaitSeconds(0.35f);
        }
    }
};

/// Shows how often the Workshop has been opened, and the time that the network tells.
class NoticeBoard : public Component {
public:
    Ref<Text> visits;
    Ref<Text> time;

private:
    void OnStart() override {
        // The stored count is capped before one is added: 41 becomes 42, while 9998 and 9999 both
        // give 9999. The number stays within four digits and cannot overflow.
        const int count = std::min(Settings::GetInt("WorkshopVisits"), 9998) + 1;
        Settings::SetInt("WorkshopVisits", count);
        visits->text = fmt::format("{} {}", Localized("workshop.visits"), count);
        time->text = Localized("workshop.offline");
        // The answer may come when the text is already gone, so the callback holds its own
        // reference and tests it. An empty time leaves the offline words standing. In a text like
        // YYYY-MM-DD hh:mm:ss, the five characters from index 11 are hh:mm; `substr` throws if the
        // text is shorter than 11.
        const auto show = [text = time](std::optional<DateTime> now) {
            if (text && now) text->text = now->ToText().substr(11, 5) + " UTC";
        };
        NetworkTime::GetUtcNow(GamePlayController::Find()->scenesTimerScript->endpoints, 5, show);
    }
};

void PlaceObstacles(Object& root) {
    PlaceProp(root, scenery::Rock(0), {-2.2f, 0, 3}, 20, 1.5f);
    PlaceProp(root, scenery::Palm(1), {-4.6f, 0, 1}, 80);
    PlaceProp(root, scenery::Bush(0, kLeaf, kBlossom), {4.8f, 0, 9}, 0, 1.2f);
    PlaceProp(root, scenery::Barrel(), {4.6f, 0, 0.2f});
    scenery::PlaceFence(root, {-1.4f, 0, 6.5f}, {-3.8f, 0, 6});
    scenery::PlaceCampfire(root, {-2.6f, 0, -2.6f});
}

void PlaceChaser(Object& root) {
    Object& spider = root.AddChild("Chaser", {0, 0, 11});
    Chaser& chaser = spider.Add<Chaser>();
    chaser.animator = BuildSpider(spider).animator;
    chaser.agent = spider.Add<NavAgent>();
    chaser.agent->speed = 3;
    chaser.agent->stoppingDistance = 2.4f;
}

void PlaceCratePlate(Object& root) {
    Object& plate = root.AddChild("CratePlate", {2.6f, 0, -2});
    plate.SetLayer(layers::kZone);
    plate.Add<MeshRenderer>(SharedMesh("CratePlate", [](MeshBuilder& b) {
        b.Paint(kStone, 0.04f).Lathe({}, {{1.05f, 0}, {0.95f, 0.08f}}, 10);
        b.Paint(kGold).Lathe({}, {{0.72f, 0.08f}, {0.62f, 0.14f}}, 10);
    }));
    // The trigger's radius of 0.8 is less than the plate's 1.05, so the rim itself does not set it
    // off.
    plate.Add<SphereCollider>(0.8f).SetTrigger();
    CratePlate& dropper = plate.Add<CratePlate>();
    dropper.dropPoint = root.ToWorld({3, 6, 3.6f});
    dropper.outline = plate.Add<Outline>();
    dropper.outline->SetEnabled(false);
    Place(effects::Glitter(), kUp * 0.4f, 0, &plate);
}

void PlaceFloatingCrate(Object& root) {
    Object& crate = Place(FallingCrate(), {1, 1, -11}, 30, &root);
    WaterSimulation& buoyancy = crate.Add<WaterSimulation>();
    buoyancy.rb = crate.Get<RigidBody>();
    buoyancy.waterDensitiy = 20;
    buoyancy.offsetY = kSeaLevel;
}

void PlaceNoticeBoard(Object& root) {
    Object& post = PlaceProp(root, scenery::Signpost(), {2.8f, 0, 7.5f});
    Object& bubble = AddBubble(post, "Notice", kUp * 2.2f, {170, 132});
    NoticeBoard& board = post.Add<NoticeBoard>();
    // The lines take 8 to 34 and 34 to 60 from the top. The button, 58 high and 8 from the bottom,
    // begins at 66 of 132, so it stays clear of them.
    board.visits = AddText(bubble, "Visits", TopStrip(26, {8, 8, 8, 0}), kBodyText.OneLine());
    board.time = AddText(bubble, "Time", TopStrip(26, {8, 34, 8, 0}), kBodyText.OneLine());
    bubble.Add<CannonRangeIndicator>().rangeIndicatorImage = AddImage(bubble, "Range", Filling(), RingSprite());

    Object& gallery = AddWidgetGallery(root);
    AddButton(bubble, "OpenGallery", BottomStrip(58, 8),
              {.key = "workshop.widgets", .tone = Tone::Blue, .fontSize = 22})
        .onClick.Subscribe(&gallery, [&gallery] { gallery.SetActive(true); });
}

}  // namespace

void PlacePlayground(Vec3 center) {
    Object& root = Object::Create("Playground", center);
    PlaceObstacles(root);
    PlaceChaser(root);
    PlaceCratePlate(root);
    PlaceFloatingCrate(root);
    PlaceNoticeBoard(root);
}

}  // namespace tide
