/*
 * Routes the game's audio to two main sources, one for effects and one for music. Effects end in
 * Play, which lays a one-shot over whatever is sounding, while music replaces the source's clip,
 * either through a fade or at once. The switches are read from the game data at the start, and a
 * changed toggle is written back, applied as a mute and saved. Muting leaves the volume alone, so
 * a fade can run on a muted source.
 */
#include "game/core/sound/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/tags.h"
#include "game/core/save/save_controller.h"
#include "game/economy/nodes/resource_script.h"
#include "game/player/character/player.h"

namespace tide {
namespace {

constexpr float kFadeSeconds = 1.5f;  ///< Out, and as long again in.

// An empty list gives an empty clip, so Pick is not asked to choose from nothing.
AudioClip AnyOf(const AudioClips& clips) {
    return clips.empty() ? AudioClip() : Variety().Pick(clips);
}

// The toggle and the source are optional independently: if one is unassigned, the other is still
// set.
void ApplySwitch(bool on, Toggle* toggle, AudioSource* source) {
    if (toggle) toggle->SetOnSilently(on);
    if (source) source->SetMuted(!on);
}

}  // namespace

void SoundManager::OnStart() {
    if (!gamePlayController) return;
    ApplySwitch(gamePlayController->gameData->musicIsEnabled, musicCheckMark, musicSource);
    ApplySwitch(gamePlayController->gameData->soundEnabled, soundCheckMark, soundSource);
}

void SoundManager::CheckStateOfMusic() {
    const bool on = musicCheckMark->IsOn();
    gamePlayController->gameData->musicIsEnabled = on;
    musicSource->SetMuted(!on);
    Log::Info("{}", on ? "Music enabled" : "Music disabled");
    Log::Info("Settings changed");
    gamePlayController->saveController->SaveGameData();
}

void SoundManager::CheckStateOfSound() {
    const bool on = soundCheckMark->IsOn();
    gamePlayController->gameData->soundEnabled = on;
    soundSource->SetMuted(!on);
    Log::Info("{}", on ? "Sound enabled" : "Sound disabled");
    gamePlayController->saveController->SaveGameData();
}

void SoundManager::PlayMusic(std::string_view name) {
    Log::Info("Trying to play: {}", name);
    if (allMusic.empty()) return Log::Error("Music list is empty or not assigned!");
    const AudioClip clip = FindMusic(name);
    if (!clip) return Log::Error("Music clip not found: {}", name);
    if (!musicSource) return Log::Error("Music Source is not assigned!");
    // The earlier fade is stopped first, or two routines would write the volume in the same
    // frames. This comes after the checks, so a name that is not found leaves the current music
    // and its fade untouched.
    fade_.Stop();
    fade_ = Start(FadeTo(clip));
}

// Names must match exactly. An unknown name and an empty islandMusic both come back as an empty
// clip, which PlayMusic reports as not found.
AudioClip SoundManager::FindMusic(std::string_view name) const {
    if (name == "MainIsland") return AnyOf(islandMusic);
    const auto clip = std::ranges::find(allMusic, name, &AudioClip::name);
    return clip == allMusic.end() ? AudioClip() : *clip;
}

/// In real time, so that a window which pauses the game does not leave the music half faded.
Routine SoundManager::FadeTo(AudioClip clip) {
    // The setting is read once, and both halves scale it: at 0.8, halfway out is 0.4, the clip
    // changes at 0, and the end is 0.8 again. A setting changed during the fade counts from the
    // next one.
    const float volume = gamePlayController->gameData->musicValue;
    Log::Info("Fading out current music...");
    co_await TweenReal(kFadeSeconds, [this, volume](float t) { musicSource->SetVolume(volume * (1 - t)); });
    StartMusic(clip);
    Log::Info("Now playing: {}", clip.name);
    co_await TweenReal(kFadeSeconds, [this, volume](float t) { musicSource->SetVolume(volume * t); });
}

void SoundManager::StartMusic(const AudioClip& clip) {
    if (!musicSource) return;
    musicSource->clip = clip;
    musicSource->Play();
}

// Without a player or a current resource it stays silent; otherwise a resource without the mine
// tag gets a chop.
void SoundManager::ChopSound() {
    const Player* player = gamePlayController->player;
    if (!player || !player->currentResource) return;
    PlayAny(player->currentResource->object().HasTag(tags::kMine) ? mineSounds : chopSounds);
}

void SoundManager::PistolShoot(std::string_view weaponName) {
    // The loop does not stop at a match, so two clips of the same name sound together, and a
    // weapon without a clip is silent.
    for (const AudioClip& clip : gunShoot) {
        Log::Info("Gunshot name : {}/Weapon Name: {}", clip.name, weaponName);
        if (clip.name == weaponName) Play(clip);
    }
}

void SoundManager::TestShootSound() {
    if (testSource) testSource->PlayOneShot(pistolShoot);
}

void SoundManager::Play(const AudioClip& clip) {
    if (soundSource) soundSource->PlayOneShot(clip);
}

void SoundManager::PlayAny(const AudioClips& clips) {
    Play(AnyOf(clips));
}

// An index outside the list plays nothing: with eleven clips, 0 to 10 sound and 11 is silent.
void SoundManager::PlayAt(const AudioClips& clips, int index) {
    if (index >= 0 && index < std::ssize(clips)) Play(clips[index]);
}

}  // namespace tide
