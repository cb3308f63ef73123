#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace tide {

class Animator;
class IntroController;
class ParticleEffect;
class Renderer;
class RigidBody;

/// The flying ship of the intro: it bombs the island, and breaks up when it touches the ground.
class SpaceShip : public Component {
public:
    Ref<RigidBody> rb;
    Prefab bombPrefab;
    Ref<Object> bombThrowingPos;
    Ref<IntroController> introController;
    Ref<Animator> animator;
    /// One for each bomb, with a child for the camera to watch.
    std::vector<Ref<Object>> bombDestination;
    Ref<Object> parentGo;  ///< The ship's root, which has its box collider.
    std::vector<Prefab> destroyedParts;
    Prefab explosion;
    Prefab waterBlast;
    std::vector<Ref<Renderer>> mesh;
    Ref<ParticleEffect> flameParticle;
    Ref<ParticleEffect> flyParticle;
    bool alive = true;  ///< The intro's turrets fire at it for as long as this holds.
    bool destroyed = false;

    void ActivateControl();
    /// Does nothing once every destination has had its bomb.
    void ThrowTheBomb();

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Crash();
    void ScatterDebris(Vec3 origin);

    int island_ = 0;  ///< How many bombs it has thrown.
};

}  // namespace tide
