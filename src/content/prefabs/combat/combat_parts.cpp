/*
 * Builds the pieces that fighters and fixtures have in common: a walking agent, a body to be hit,
 * a solid block with a hacking zone, a health gauge and a marked spot on the ground. The builders
 * add components and children to an object passed in, and return the part that the caller may
 * still want to set up or keep. The sound and feedback helpers look the game controller up at each
 * call, and ItemLinks turns item names in data into items.
 */
#include "content/prefabs/combat/combat_parts.h"

#include "content/windows/kit/kit.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/record.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/tags.h"
#include "game/core/interface/feedbacks_controller.h"
#include "game/core/sound/sound_manager.h"

namespace tide {

NavAgent& AddWalker(Object& root, float speed, float radius) {
    NavAgent& agent = root.Add<NavAgent>();
    agent.speed = speed;
    agent.radius = radius;
    return agent;
}

Collider& AddFighterBody(Object& body, std::string_view tag, Layer layer, float radius, float height) {
    body.SetTag(tag);
    body.SetLayer(layer);
    body.Add<RigidBody>(Motion::Kinematic);
    // The centre lies at half the height, so the capsule stands on the object's origin: at height
    // 2 it is centred 1 up.
    return body.Add<CapsuleCollider>(radius, height, kUp * height / 2.0f);
}

NavObstacle& MakeHostileBlock(Object& root, EnemyKind kind, Vec3 size, Layer layer) {
    constexpr Vec3 kArmsLength{0.6f, 0, 0.6f};
    const Vec3 middle = kUp * size.y / 2.0f;
    root.SetTag(tags::kEnemy);
    root.SetLayer(layer);
    root.Add<EnemyType>(kind);
    root.Add<BoxCollider>(size, middle);

    Object& zone = root.AddChild("HackZone");
    zone.SetTag(tags::kDestroyable);
    zone.SetLayer(layers::kZone);
    // Wider by 0.6 on each of the four sides but no taller: a 1.1 cube gets a zone of 2.3 by 1.1
    // by 2.3.
    zone.Add<BoxCollider>(size + 2.0f * kArmsLength, middle).SetTrigger();
    return root.Add<NavObstacle>(size, middle);
}

HealthGauge AddHealthGauge(Object& parent, float height, Tone tone, float width) {
    Slider& bar = AddWorldBar(parent, height, tone, width);
    return {*bar.object().Parent(), *bar.fill->object().Get<Image>(), AddBarText(bar, 15)};
}

Object& AddStandingSpot(Object& parent, Vec3 localPosition, std::string_view tag, std::string icon) {
    Object& spot = parent.AddChild("Zone", localPosition);
    spot.SetTag(tag);
    spot.SetLayer(layers::kZone);
    spot.Add<SphereCollider>(0.7f, kUp * 0.5f).SetTrigger();

    Object& marking = AddGroundCanvas(spot, "Marking", kUp * 0.04f, {84, 84});
    AddImage(marking, "Shade", Filling(), DiscSprite(), palette::kInk.WithAlpha(0.25f));
    AddImage(marking, "Ring", Filling(), RingSprite());
    AddIcon(marking, std::move(icon), Sized(52, 52));
    return spot;
}

void PlaySound(void (SoundManager::*sound)()) {
    if (const GamePlayController* game = GamePlayController::Find()) ((*game->soundManager).*sound)();
}

void PlayCommonFeedback(std::string_view name) {
    if (const GamePlayController* game = GamePlayController::Find()) game->commonFeedbacks->Play(name);
}

DataLinks ItemLinks() {
    // The item list is asked at each lookup, not when the links are made.
    return DataLinks().Add<ItemData_Scriptable>(
        [](std::string_view name) { return AllItemsData::Load().GetItemByName(name); });
}

}  // namespace tide
