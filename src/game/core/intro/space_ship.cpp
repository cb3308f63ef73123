/*
 * Flies the intro's ship, throws its bombs and wrecks it. Each throw launches a bomb at the next
 * destination, turns the camera to it and, when the fuse has burnt, has the intro controller blow
 * up a group of island parts. The camera and island routines are started on the intro controller,
 * the crash on the ship itself. Touching ground hides the ship and scatters its pieces.
 */
#include "game/core/intro/space_ship.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/core/data/tags.h"
#include "game/core/intro/intro_controller.h"
#include "game/core/sound/sound_manager.h"

namespace tide {
namespace {

constexpr int kPartsForBomb = 5;
constexpr float kFuseSeconds = 1;
constexpr int kAfterBlasts = 2;
constexpr float kSecondsBetweenBlasts = 0.1f;

// A thing without a rigid body is created but not thrown.
void Throw(Object& thing, Vec3 velocity) {
    if (auto* body = thing.Get<RigidBody>()) body->AddForce(velocity, ForceMode::VelocityChange);
}

}  // namespace

void SpaceShip::ActivateControl() {
    flyParticle->Play();
    animator->SetTrigger("Fly");
}

void SpaceShip::ThrowTheBomb() {
    if (island_ >= std::ssize(bombDestination)) return;
    const Object* destination = bombDestination[island_];
    // Counts the bad entry as used, so the next call goes on to the following destination. The
    // number logged starts from one.
    if (!destination) return Log::Error("SpaceShip: bomb {} has no destination", ++island_);
    // The whole offset from the ship serves as the velocity, so gravity and drag aside a bomb
    // covers it in one second, the length of the fuse.
    Throw(Instantiate(bombPrefab, bombThrowingPos->Position()), destination->Position() - object().Position());
    if (destination->Children().empty()) {
        Log::Error("SpaceShip: the destination {} of bomb {} has no child to watch", destination->Name(), island_ + 1);
    } else {
        introController->Start(introController->ChangeCameraFollow(destination->Children().front()));
    }

    // The first bomb takes parts 0 to 4 and later ones 5 to 9, as the upper bound is not included.
    // The choice is made now and captured, so another throw before the fuse ends does not change
    // it.
    const int firstPart = island_++ == 0 ? 0 : kPartsForBomb;
    After(kFuseSeconds, [this, firstPart] {
        introController->Start(introController->DestroyIsland(firstPart, firstPart + kPartsForBomb));
    });
}

void SpaceShip::OnTriggerEnter(Collider& other) {
    // Once the crash has set `destroyed`, further contacts with the ground start nothing.
    if (!destroyed && other.object().HasTag(tags::kGround)) Start(Crash());
}

Routine SpaceShip::Crash() {
    destroyed = true;
    parentGo->Get<BoxCollider>()->SetEnabled(false);
    rb->useGravity = false;
    rb->SetKinematic(true);
    Log::Info("Destroyed");

    flameParticle->Stop();
    introController->soundManager->ExplosionSound();
    introController->soundManager->WaterSplashSound();
    for (Renderer* part : mesh) part->SetEnabled(false);

    // Kept as a copy, so the blasts after the waits go off where the ship struck.
    const Vec3 place = parentGo->Position();
    Instantiate(waterBlast, place);
    Instantiate(explosion, place);
    ScatterDebris(place);
    for (int blast = 0; blast < kAfterBlasts; ++blast) {
        co_await WaitSeconds(kSecondsBetweenBlasts);
        Instantiate(explosion, place);
    }
}

void SpaceShip::ScatterDebris(Vec3 origin) {
    const auto whole = [](int min, int max) { return static_cast<float>(Random().Range(min, max)); };
    for (const Prefab& part : destroyedParts) {
        const Vec3 angles{whole(0, 360), whole(0, 360), whole(0, 360)};
        // Every piece leaves the same point upwards at 5, with a random drift to the sides.
        const Vec3 velocity{whole(-2, 2), 5, whole(-2, 2)};
        Throw(Instantiate(part, origin, Euler(angles)), velocity);
    }
}

}  // namespace tide
