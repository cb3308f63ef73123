#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/core/sound/sound_clips.h"

namespace tide {

class AudioSource;
class GamePlayController;
class Toggle;

/// Plays all of the game's audio: music by name, and a sound for each event. It also owns the two switches for them.
class SoundManager : public Component, public SoundClips {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<AudioSource> soundSource;
    Ref<AudioSource> testSource;
    Ref<AudioSource> musicSource;
    Ref<Toggle> musicCheckMark;
    Ref<Toggle> soundCheckMark;

    /// Fades over to the clip of that name in `allMusic`; "MainIsland" is any one of `islandMusic`.
    void PlayMusic(std::string_view name);
    /// These two switch at once, without a fade.
    void BattleMusicPlay() { StartMusic(worldMusic); }
    void DungeonMusic() { StartMusic(dungeonMusic); }

    /// Take a toggle's new state into the game state, and save it.
    void CheckStateOfMusic();
    void CheckStateOfSound();

    void FootStep() { PlayAny(footSteps); }
    /// Suits whatever the player is gathering from.
    void ChopSound();
    void Destroyable(const AudioClips& clips) { PlayAny(clips); }
    void Player_GetHit() { PlayAny(playerGetHit); }
    void ItemTake(int index) { PlayAt(itemTake, index); }
    void EquipSound(int index) { PlayAt(equipSounds, index); }
    void MoneyBill() { Play(moneyBill); }
    void ExperienceSound() { Play(experienceGain); }
    void LevelUpSound() { Play(levelUp); }
    void AppleEat() { Play(appleEat); }
    void PoofSound() { Play(poofSound); }
    void WeaponBroken() { Play(weaponBroken); }

    /// Silent: a swing is heard through `MeleeAttack_Mobs`.
    void Swoosh() {}
    void MeleeAttack() { PlayAny(meleeAttack); }
    void MeleeAttack_Mobs() { PlayAny(meleeAttack_Mobs); }
    void PlayShootSound(const AudioClips& clips) { PlayAny(clips); }
    void BowRelease() { PlayAny(bowRelease); }
    /// Plays the clips of `gunShoot` that are named after the weapon.
    void PistolShoot(std::string_view weaponName);
    void TestShootSound();
    void BulletImpactMetal() { PlayAny(bulletImpactMetal); }
    void GroundImpact() { PlayAny(groundImpact); }
    void SpidersAttack() { PlayAny(spidersAttack); }
    void GroundTrapClamp(int index) { PlayAt(groundTrap, index); }
    void ThrowBomb() { Play(throwBomb); }
    void ExplosionSound() { Play(explosion); }
    void ShelterDestroy() { Play(shelterDestroy); }
    void SpawnSound() { Play(spawnSound); }
    void CannonShootSound() { Play(cannonShoot); }
    void WaveStart() { Play(waveStartSound); }
    void BattleWin() { Play(battleWin); }
    void BattleLose() { Play(battleLose); }
    void EnemyIslandComplete() { Play(enemyIslandComplete); }
    void DungeonEnter() { Play(dungeonEnter); }

    void ShipCannonShot() { PlayAny(shipCannonShoot); }
    void ShipTurretShot() { PlayAny(shipTurretShot); }
    void BombExplosion() { PlayAny(bombExplosion); }
    void ShipExplosion() { Play(shipExplosion); }
    void WaterSplashSound() { Play(watersplash); }
    void SpaceShip_Falling() { Play(spaceShip_Falling); }
    void CannonInstallRemove() { Play(cannonInstallRemove); }
    void ShipRepair() { Play(shipRepair); }
    void CannonCraft() { Play(cannonCraft); }

    void ClickSound() { Play(clickSound); }
    void ButtonClick() { Play(buttonClicked); }
    void OpenInventory() { Play(inventoryOpen); }
    void UIPanelOpen() { Play(uiPanelOpen); }
    void PopUpBubble() { Play(popUpBubble); }
    void RoundCards() { Play(roundCards); }
    void MissionComplete() { Play(missionComplete); }
    void PerkUnlocked() { Play(perkUnlocked); }
    void CraftItem() { Play(craftItem); }
    void ItemCraftedUnlocked() { Play(itemCraftedUnlocked); }
    void BuildingCompleted() { Play(buildingCompleted); }
    void TowerUpgrade() { Play(towerUpgrade); }

private:
    void OnStart() override;

    void Play(const AudioClip& clip);
    void PlayAny(const AudioClips& clips);
    void PlayAt(const AudioClips& clips, int index);
    AudioClip FindMusic(std::string_view name) const;
    void StartMusic(const AudioClip& clip);
    Routine FadeTo(AudioClip clip);

    RoutineHandle fade_;
};

}  // namespace tide
