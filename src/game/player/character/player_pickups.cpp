/*
 * Turns what the hero touches into resources, experience or unlocked tools. Loot and orbs share
 * one path: the entry method rejects what is already collected and applies the card factor, then a
 * coroutine copies the values, marks the drop, flies it to the hand and credits it on arrival.
 * Tools skip the flight and set their flag at once. CreateStack is the purely visual flight that
 * the stations use for goods.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/math/random.h"
#include "engine/render/particles.h"
#include "engine/storage/enum_names.h"
#include "game/core/common/goods_flight.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/pickups/item_script.h"
#include "game/player/cards/round_skills_manager.h"
#include "game/player/character/player.h"
#include "game/player/progression/experience_controller.h"
#include "game/player/runs/collected_at_scene.h"
#include "game/quests/tutorial/tutorial_script.h"

namespace tide {
namespace {

/// Any skill card doubles what he picks up.
int PickupFactor(const GamePlayController& controller) {
    const RoundSkillsManager* cards = controller.roundSkillManager;
    return cards && cards->skillsState == RoundSkillsManager::SkillsState::Activated ? 2 : 1;
}

}  // namespace

void Player::PickUpLoot(Object& drop) {
    auto* loot = drop.Get<ItemScript>();
    if (!loot) return;
    Log::Info("{}", loot->itemName);
    if (loot->collected || loot->itemType != ItemType::Resource) return;
    // The product is written back to the drop, where CollectResource reads it: a count of 3
    // becomes 6 while a card is active.
    loot->count *= PickupFactor(*gamePlayController);
    loot->numbersPro.Spawn(PopupPosition(), static_cast<float>(loot->count));
    Start(CollectResource(loot));
}

Routine Player::CollectResource(Ref<ItemScript> drop) {
    // Name and count are copied before the flight because the drop may be destroyed during it; the
    // credit below needs only these copies.
    const std::string itemName = drop->itemName;
    const int count = drop->count;
    // Marked before the wait, so that touching the drop again in flight is refused by PickUpLoot.
    drop->MarkCollected();
    gamePlayController->soundManager->ItemTake(Variety().Range(0, 6));
    co_await FlyInto(drop->object(), itemHandleTransfroms.front());
    if (drop) drop->DestroyItem();
    CreditLoot(itemName, count);
}

void Player::CreditLoot(const std::string& itemName, int count) {
    // Out in the world the loot goes to the scene's tally alone; the resource counts stay
    // untouched and nothing is saved here.
    if (gamePlayController->currentScene == CurrentScene::World) {
        return gamePlayController->collectedAtScene->Tally(itemName);
    }
    Log::Info("Collecting");
    AddToResourceCount(itemName, count);
    if (TaskCounters& task = TutorialScript::Counters();
        EqualsIgnoringCase(EnumName(task.currentTaskResource), itemName)) {
        // Set to the whole stock, not raised by `count`, so it has to follow AddToResourceCount.
        // With 4 in stock and 3 picked up, the task shows 7.
        task.taskCollected = GetResourceCount(itemName);
    }
    gamePlayController->saveController->SaveResources();
}

void Player::PickUpOrb(Object& orb) {
    auto* script = orb.Get<ItemScript>();
    if (!script || script->collected) return;
    script->experience *= PickupFactor(*gamePlayController);
    Start(CollectExperience(script));
}

Routine Player::CollectExperience(Ref<ItemScript> orb) {
    // Copied for the same reason as in CollectResource: the gain must outlast the orb.
    const int experience = orb->experience;
    orb->MarkCollected();
    co_await FlyInto(orb->object(), itemHandleTransfroms.front());
    if (orb) orb->DestroyItem();
    if (experienceGain) experienceGain->Play();
    gamePlayController->experienceController->AddExperience(experience);
    gamePlayController->soundManager->ExperienceSound();
}

void Player::PickUpTool(Object& drop) {
    auto* tool = drop.Get<ItemScript>();
    if (!tool || tool->collected) return;
    GameData_Scriptable& gameData = *gamePlayController->gameData;
    if (tool->itemName == "Axe") {
        gameData.axeUnlocked = true;
    } else if (tool->itemName == "PickAxe") {
        gameData.pickAxeUnlocked = true;
    } else {
        // An unknown name leaves before the drop is marked, so it stays where it lies. The names
        // are compared with their exact letter case.
        return;
    }
    tool->MarkCollected();
    tool->DestroyItem();
    gamePlayController->saveController->SaveGameData();
}

Routine Player::CreateStack(Prefab prefab, Ref<Object> from, Ref<Object> to) {
    // Also covers a prefab that was not found, in which case nothing flies.
    if (!prefab || !from || !to) co_return;
    const Ref<Object> model = Instantiate(prefab, from->Position());
    const auto chime = [this] { gamePlayController->soundManager->ItemTake(Variety().Range(0, 11)); };
    // Both ends are read once, before the flight, so neither object has to outlive it.
    co_await FlyHop(model, {.start = from->Position(), .finish = to->Position(), .curved = true, .onTop = chime});
    Destroy(model.Get());
}

}  // namespace tide
