/*
 * Plays the turret's shot as a routine that a caller can await: the turn comes first, then
 * animation, shot and sound together.
 */
#include "game/quests/tutorial/evil_ship_script.h"

#include "engine/animation/animator.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/sound/sound_manager.h"

namespace tide {
namespace {

constexpr float kAimSeconds = 2;
constexpr float kAimHeading = -30;

}  // namespace

Routine EvilShipScript::TurretShoot() {
    // The starting rotation is captured once; read afresh at each tick, the turn would chase its
    // own result.
    co_await Tween(kAimSeconds, [this, start = turretGo->Rotation()](float t) {
        turretGo->SetRotation(Slerp(start, Euler(0, kAimHeading, 0), t));
    });
    turretGo->Get<Animator>()->SetTrigger("Shoot");
    Instantiate(turretShoot, *turretShootPosition);
    GamePlayController::Find()->soundManager->CannonShootSound();
}

}  // namespace tide
