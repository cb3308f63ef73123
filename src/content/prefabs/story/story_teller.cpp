/*
 * Plays short dialogue scenes one after another as coroutines. Tell links each new scene to the
 * handle of the one told before it, and Play waits for that scene to end and then for a free
 * player before it opens the shared dialog panel. Say adds one bubble for each line and holds the
 * scene until the pointer is pressed.
 */
#include "content/prefabs/story/story_teller.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/tutorial/tutorial_widgets.h"

namespace tide {
namespace {

/// So that a finger that was busy with something else does not skip a line.
constexpr float kShortestLineSeconds = 0.5f;
constexpr float kTitleSeconds = 5;

}  // namespace

void StoryTeller::Tell(StoryBeat beat) {
    // Play receives a copy of the old handle before the assignment replaces it, so scenes told in
    // quick succession form a queue.
    telling_ = Start(Play(std::move(beat), telling_));
}

bool StoryTeller::HasAudience() const {
    const bool isSafe = game->currentScene == CurrentScene::Base || game->currentScene == CurrentScene::SeaBattle;
    return isSafe && game->questManager->IsPlayerFree();
}

Routine StoryTeller::Play(StoryBeat beat, RoutineHandle earlier) {
    co_await earlier;
    // Nothing checks this again once the panel is open, so a scene that has begun runs on to its
    // end.
    co_await WaitUntil([this] { return HasAudience(); });

    DialogPanelScript& panel = *game->dialogPanelScript;
    panel.object().SetActive(true);
    for (std::size_t line = 0; line < beat.speakers.size(); ++line) {
        // Keys count from 1: two speakers after a quest "q" give "story.q.1" and "story.q.2".
        co_await Say(beat.speakers[line], fmt::format("story.{}.{}", beat.afterQuest, line + 1));
    }
    // Bubbles pile up in the panel during the talk, and the next scene would open with them if
    // they stayed.
    DestroyChildren(*panel.lines);
    panel.object().SetActive(false);
    if (beat.titleKey.empty()) co_return;

    game->tutorialPartName->text = Localized(beat.titleKey);
    game->tutorialPartGo->SetActive(true);
    game->soundManager->MissionComplete();
    co_await WaitSeconds(kTitleSeconds);
    // The routine ends only here, so a queued scene cannot start while the card is up.
    game->tutorialPartGo->SetActive(false);
}

Routine StoryTeller::Say(Voice speaker, std::string key) {
    const DialogPanelScript& panel = *game->dialogPanelScript;
    // Any voice but Castaway and Captain gets the soldier's bubble.
    const Prefab& bubble = speaker == Voice::Castaway  ? panel.mainCharacterText
                           : speaker == Voice::Captain ? panel.evilCharacterText
                                                       : panel.evilSoldierCharacterText;
    Instantiate(bubble, *panel.lines).Get<DialogScript>()->dialogText->text = Localized(key);
    game->soundManager->PopUpBubble();

    co_await WaitRealSeconds(kShortestLineSeconds);
    game->touchTheScreen->SetActive(true);
    co_await WaitUntil([] { return Input::GetPointer().pressed; });
    game->touchTheScreen->SetActive(false);
}

}  // namespace tide
