/*
 * Plays a random clip at a volume scaled by the hero's distance, taking mute and base volume from
 * the sound manager's effects source at each call.
 */
#include "game/core/sound/nearby_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/character/player.h"

namespace tide {

void NearbySound::Play() {
    const GamePlayController* game = GamePlayController::Find();
    if (!game || !game->player || clips.empty()) return;
    // With a range of 11, a hero 5.5 away gives 0.5; at 11 or beyond nothing is played.
    const float nearness = 1 - Distance(game->player->object().Position(), object().Position()) / range;
    if (nearness <= 0) return;

    const AudioSource& effects = *game->soundManager->soundSource;
    source->SetMuted(effects.IsMuted());
    source->SetVolume(effects.Volume() * nearness);
    source->PlayOneShot(Variety().Pick(clips));
}

}  // namespace tide
