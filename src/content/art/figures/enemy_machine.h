#pragma once

#include <vector>

#include "engine/animation/state_machine.h"

namespace tide {

/// What one kind of enemy does at each of the controls that all enemies share.
struct EnemyClips {
    Clip idle, walk, run;
    /// Each with the event "AttackAnimationVoid" where it lands.
    std::vector<Clip> attacks;
    /// With the event "Shoot"; empty for those without a gun.
    Clip shot;
    std::vector<Clip> hits;
    std::vector<Clip> deaths;
};

StateMachine EnemyMachine(EnemyClips clips);

}  // namespace tide
