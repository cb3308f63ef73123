#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace tide {

/// The variants of one sound, so that it does not grate when repeated.
using AudioClips = std::vector<AudioClip>;

/// The clip or clips for each event of the game.
struct SoundClips {
    // The hero.
    AudioClips footSteps, chopSounds, mineSounds, destroyable_Wood, playerGetHit;
    AudioClips itemTake;     ///< A rising scale of at least eleven.
    AudioClips equipSounds;  ///< By kind of item.
    AudioClip moneyBill, experienceGain, levelUp, appleEat, poofSound, weaponBroken;

    // Fights.
    AudioClips meleeAttack, meleeAttack_Mobs, bowRelease, gunShoot, bulletImpactMetal, groundImpact, spidersAttack;
    AudioClips groundTrap;  ///< The one-time trap, then the continuous one.
    AudioClip pistolShoot, throwBomb, explosion, shelterDestroy, spawnSound, cannonShoot;
    AudioClip waveStartSound, battleWin, battleLose, enemyIslandComplete, dungeonEnter;

    // Ships.
    AudioClips shipCannonShoot, shipTurretShot, bombExplosion;
    AudioClip shipExplosion, watersplash, spaceShip_Falling, cannonInstallRemove, shipRepair, cannonCraft;

    // Windows and progress.
    AudioClip clickSound, buttonClicked, inventoryOpen, uiPanelOpen, popUpBubble, roundCards;
    AudioClip missionComplete, perkUnlocked, craftItem, itemCraftedUnlocked, buildingCompleted, towerUpgrade;

    // Music.
    AudioClips allMusic, islandMusic;
    AudioClip worldMusic, dungeonMusic;
};

}  // namespace tide
