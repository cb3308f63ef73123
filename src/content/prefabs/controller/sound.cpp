/*
 * Builds one object that holds the sound manager and its three audio sources, then fills its clip
 * fields by name from the effect and tune catalogues. The setters are split by theme and all write
 * into the same SoundClips, while SoundVariants does the lookups for them and for other callers.
 * Once the fields are set, the whole effect catalogue is handed to the audio device. AddSound is
 * AddSoundManager plus the links between manager and controller.
 */
#include "content/prefabs/controller/sound.h"

#include <algorithm>

#include "content/sounds/catalogue.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/object.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/sound/sound_manager.h"

namespace tide {
namespace {

// The first variant alone, for events that hold one clip. An unknown name still gives a default
// AudioClip, because SoundVariants then returns a list of one and front() has something to read.
AudioClip Sound(std::string_view name) {
    return SoundVariants(name).front();
}

void SetHeroSounds(SoundClips& clips) {
    clips.footSteps = SoundVariants("footStep");
    clips.chopSounds = SoundVariants("chop");
    clips.mineSounds = SoundVariants("mine");
    clips.destroyable_Wood = SoundVariants("woodBreak");
    clips.playerGetHit = SoundVariants("playerHit");
    clips.itemTake = SoundVariants("itemTake");
    // Each entry here is the first variant of a different effect, whereas the lists above hold the
    // variants of a single one.
    clips.equipSounds = {Sound("equipArmor"), Sound("equipBlade"), Sound("equipGun")};
    clips.moneyBill = Sound("coins");
    clips.experienceGain = Sound("experience");
    clips.levelUp = Sound("levelUp");
    clips.appleEat = Sound("appleEat");
    clips.poofSound = Sound("poof");
    clips.weaponBroken = Sound("weaponBroken");
}

void SetFightSounds(SoundClips& clips) {
    clips.meleeAttack = SoundVariants("meleeHit");
    clips.meleeAttack_Mobs = SoundVariants("swing");
    clips.bowRelease = SoundVariants("bowRelease");
    // Names are compared exactly, so these capitals have to match the catalogue's.
    clips.gunShoot = {Sound("Pistol"), Sound("Rifle"), Sound("Blunderbuss")};
    clips.bulletImpactMetal = SoundVariants("ricochet");
    clips.groundImpact = SoundVariants("groundImpact");
    clips.spidersAttack = SoundVariants("spiderHiss");
    clips.groundTrap = {Sound("trapJaws"), Sound("trapSpikes")};
    clips.pistolShoot = Sound("pistolShot");
    clips.throwBomb = Sound("throwBomb");
    clips.explosion = Sound("explosion");
    clips.shelterDestroy = Sound("collapse");
    clips.spawnSound = Sound("spawn");
    clips.cannonShoot = Sound("cannonShot");
    clips.waveStartSound = Sound("waveStart");
    clips.battleWin = Sound("battleWin");
    clips.battleLose = Sound("battleLose");
    clips.enemyIslandComplete = Sound("islandCleared");
    clips.dungeonEnter = Sound("dungeonEnter");
}

void SetShipSounds(SoundClips& clips) {
    clips.shipCannonShoot = SoundVariants("shipCannon");
    clips.shipTurretShot = SoundVariants("swivelGun");
    clips.bombExplosion = SoundVariants("hullHit");
    clips.shipExplosion = Sound("shipExplosion");
    clips.watersplash = Sound("waterSplash");
    clips.spaceShip_Falling = Sound("shipFalling");
    clips.cannonInstallRemove = Sound("cannonInstall");
    clips.shipRepair = Sound("shipRepair");
    clips.cannonCraft = Sound("cannonCraft");
}

void SetInterfaceSounds(SoundClips& clips) {
    clips.clickSound = Sound("click");
    clips.buttonClicked = Sound("buttonPress");
    clips.inventoryOpen = Sound("bagOpen");
    clips.uiPanelOpen = Sound("panelOpen");
    clips.popUpBubble = Sound("popUp");
    clips.roundCards = Sound("dealCards");
    clips.missionComplete = Sound("missionComplete");
    clips.perkUnlocked = Sound("perkUnlocked");
    clips.craftItem = Sound("craftItem");
    clips.itemCraftedUnlocked = Sound("discovery");
    clips.buildingCompleted = Sound("buildingCompleted");
    clips.towerUpgrade = Sound("towerUpgrade");
}

// Unlike the other setters this one appends to its lists, so a second call on the same clips would
// double the tunes.
void SetMusic(SoundClips& clips) {
    for (const synth::Tune& tune : synth::HomeTunes()) clips.islandMusic.push_back({std::string(tune.name)});
    for (const synth::Tune& tune : synth::AllTunes()) clips.allMusic.push_back({std::string(tune.name)});
    // These names are written out by hand and not looked up here, so a misspelt one logs nothing
    // at this point.
    clips.worldMusic = {"EnemyIsland"};
    clips.dungeonMusic = {"Dungeon"};
}

}  // namespace

// The catalogue is built on the first call and kept for later ones, which search it from the
// start. A miss is logged and answered with one default clip rather than an empty list, since
// Sound() takes the front without asking.
AudioClips SoundVariants(std::string_view name) {
    static const std::vector<synth::Effect> effects = synth::AllEffects();
    const auto effect = std::ranges::find(effects, name, &synth::Effect::name);
    if (effect != effects.end()) return effect->Clips();
    Log::Error("There is no sound named {}", name);
    return {AudioClip()};
}

// The link back to the controller is set here and not in AddSoundManager, which also serves scenes
// that have none.
void AddSound(GamePlayController& game) {
    game.soundManager = AddSoundManager(game.object());
    game.soundManager->gamePlayController = game;
}

SoundManager& AddSoundManager(Object& parent) {
    Object& object = parent.AddChild("SoundManager");
    auto& manager = object.Add<SoundManager>();
    manager.soundSource = object.Add<AudioSource>();
    manager.testSource = object.Add<AudioSource>();
    manager.musicSource = object.Add<AudioSource>();
    // Only the music source is told to loop; the other two keep their default.
    manager.musicSource->loop = true;
    SetHeroSounds(manager);
    SetFightSounds(manager);
    SetShipSounds(manager);
    SetInterfaceSounds(manager);
    SetMusic(manager);
    // Every effect is read now, while the game loads, as a frame in which a few sounds were first heard would be late.
    AudioDevice& device = Platform::Current().GetAudio();
    // This walks the catalogue rather than the manager's fields, so effects that other code
    // fetches through SoundVariants are covered too. Tunes are not part of it.
    for (const synth::Effect& effect : synth::AllEffects()) {
        for (const AudioClip& clip : effect.Clips()) device.Preload(clip);
    }
    return manager;
}

}  // namespace tide
