// The tutorial's start-up, its dispatcher, and the completion of a task.

#include "game/quests/tutorial/tutorial_script.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "engine/storage/analytics.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/item_data.h"
#include "game/core/data/item_instance.h"
#include "game/core/data/resources_data.h"
#include "game/core/interface/widgets.h"
#include "game/core/save/save_controller.h"
#include "game/core/save/save_system.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/player/character/player.h"
#include "game/player/progression/experience_controller.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/tutorial/tutorial_tasks.h"
#include "game/quests/tutorial/tutorial_widgets.h"

namespace tide {
namespace {

constexpr float kStartDelay = 1;
constexpr float kIdleSeconds = 0.1f;

// Kinds without a slot of their own give false, so such an item is only put in the inventory.
bool HasEmptySlotFor(const Player& player, CraftItemType kind) {
    switch (kind) {
        case CraftItemType::MeleeWeapon: return !player.HasEquippedMelee();
        case CraftItemType::GunWeapon: return !player.HasEquippedGun();
        case CraftItemType::BodyArmor: return !player.HasEquippedArmor();
        case CraftItemType::Axe: return !player.HasEquippedAxe();
        case CraftItemType::PickAxe: return !player.HasEquippedPickAxe();
        default: return false;
    }
}

// The first place with the name wins; the pointer leads into `places` and lasts only as long as
// that vector is unchanged.
const ChildTransforms* FindPlace(const std::vector<TutorialTransforms>& places, std::string_view name) {
    const auto place = std::ranges::find(places, name, &TutorialTransforms::transformName);
    return place == places.end() ? nullptr : &place->childTransforms;
}

}  // namespace

// Defined here because `unique_ptr` needs the complete `TutorialTasks` to destroy it, and the
// header only declares that class.
TutorialScript::TutorialScript() = default;
TutorialScript::~TutorialScript() = default;

TaskCounters& TutorialScript::Counters() {
    return Static<TaskCounters>();
}

// The fraction is dropped at each call, so two calls with 1.5 add 2, not 3.
void TutorialScript::CheckCollected(float count, SellItem good) {
    if (good == Counters().sellItem) Counters().taskCollected += static_cast<int>(count);
}

void TutorialScript::OnStart() {
    Analytics::Initialize();
    // Has to exist before `Begin` runs, since `PlayTask` uses it without a check.
    tasks_ = std::make_unique<TutorialTasks>(*this);
    Start(Begin());
}

Routine TutorialScript::Begin() {
    // A run that is opened on another scene leaves the saves and the interface alone until it comes home.
    co_await WaitUntil([this] { return IsHome(); });
    // Comes before the dispatcher starts, because it may set the task index back to 0.
    RestartUnfinishedChapterOne();
    if (tutorialSavedData.tutorialIsActive) {
        Start(CheckTheTutorial());
    } else {
        Log::Info("Tutorial завершён → QuestManager сам загрузит квест");
    }
    CheckForUIobjects();
}

// Acts only when the current part is number 1 and saves exist. The wipe takes the tutorial's own
// save with it, so the reset index is written again afterwards.
void TutorialScript::RestartUnfinishedChapterOne() {
    if (PassedTutorialPart() != 1 || !SaveSystem::HasSavedFiles()) return;
    SaveSystem::DeleteAllData();
    tutorialSavedData.tutorialIndex = 0;
    gamePlayController->saveController->SaveTutorialData();
}

void TutorialScript::CheckForUIobjects() {
    const GameData_Scriptable& gameData = *gamePlayController->gameData;
    // The three names used here have to be listed in `uiObjects`, as the results are used
    // directly.
    GetObject("Inventory_Button")->SetActive(gameData.inventoryUnlocked);
    GetObject("Experience")->SetActive(gameData.experienceUnlocked);
    GetObject("Perks_Button")->SetActive(gameData.experienceUnlocked);

    auto* console = FindFirst<VisibleConsole>();
    if (!console) return;
    console->SetConsoleText(fmt::format("Inventory unlocked is {0}", gameData.inventoryUnlocked ? "True" : "False"));
    console->SetConsoleText(fmt::format("Experience unlocked is {0}", gameData.experienceUnlocked ? "True" : "False"));
}

// Zero means that there is no current part.
int TutorialScript::PassedTutorialPart() const {
    const TutorialParts_Data* part = tutorialSavedData.CurrentPart();
    return part ? part->partIndex : 0;
}

bool TutorialScript::IsHome() const {
    // The scene kind changes as a trip sets out, well before the island comes or goes.
    return gamePlayController->currentScene == CurrentScene::Base && island;
}

// Dispatches one task per pass and reads the saved index anew each time, so a finished task leads
// to the next and an interrupted one to itself. The loop ends once `EndTutorialAndStartQuests`
// clears the active flag. Away from home, or while the hero is dead, it only hides the panel and
// looks again after 0.1 seconds.
Routine TutorialScript::CheckTheTutorial() {
    co_await WaitSeconds(kStartDelay);
    while (tutorialSavedData.tutorialIsActive) {
        if (IsHome() && gamePlayController->player->alive) {
            co_await PlayTask();
            co_await NextFrame();
        } else {
            ShowHud(false);
        }
        co_await WaitSeconds(kIdleSeconds);
    }
}

/// A task that is cut short is dispatched again, from its first step.
Routine TutorialScript::PlayTask() {
    const int index = tutorialSavedData.tutorialIndex;
    // `home` remembers the island on which the task began. An ordinary task is cut short when that
    // island goes, the scene changes, the hero dies or the task reports that it has lost its way.
    // A task that watches a trip lasts through the time with no island, and is cut short only once
    // a different one has arrived.
    const auto isCutShort = [this, home = island, watchesTrip = TutorialTasks::WatchesTrip(index)] {
        // Tested first: the index advances only at the end of `NextTutorialRoutine`, so an
        // interruption during the reward would play the finished task again.
        if (completing_) return false;
        if (watchesTrip) return island && island != home;
        return !home || !IsHome() || !gamePlayController->player->alive || tasks_->HasLostItsWay();
    };

    // Still true from the previous completion; left so, it would keep the new task from ever being
    // cut short.
    completing_ = false;
    RoutineHandle task = Start(tasks_->Play(PassedTutorialPart(), index));
    co_await WaitUntil([&] { return !task.IsRunning() || isCutShort(); });
    if (!task.IsRunning()) co_return;
    // Stopping skips the rest of the task's steps. The chapter title has a handle of its own and
    // is stopped separately, and `Abandon` comes last, when neither can run on.
    task.Stop();
    chapterTitle_.Stop();
    tasks_->Abandon();
}

// Completes a task in a fixed order: announce, grant, show the next task, then advance and save.
// Until that save the stored index is the old one. An entry must exist after `index`, since the
// panel is filled from it: finishing task 4 shows entry 5 with the text key "5".
Routine TutorialScript::NextTutorialRoutine(int index) {
    completing_ = true;
    Log::Info("NEXT TASK STARTED {0}", index);
    StopPointing();

    const TutorialLevelData& task = tutorialData.tutorialLevelData[index];
    if (task.experience || task.bonusItem) {
        const Sprite icon = task.bonusItem ? task.bonusItem->itemSprite : Sprite();
        co_await gamePlayController->ShowTaskCompleteCoroutine(task.experience, task.experienceValue, icon,
                                                               task.bonusCount);
    }
    GrantReward(task);

    // Reset before `SetData`, which draws the counter from this value.
    Counters().taskCollected = 0;
    SetData(index + 1, std::to_string(index + 1));
    if (arrow) arrow->SetActive(false);
    // `SetData` has just set this from the next task, so clearing it any earlier would have no
    // effect.
    Counters().currentTaskResource = ResourceType::None;
    tutorialSavedData.tutorialIndex = index + 1;
    gamePlayController->saveController->SaveTutorialData();
}

void TutorialScript::GrantReward(const TutorialLevelData& task) {
    GamePlayController& game = *gamePlayController;
    // Experience takes precedence: a task that has both grants no item.
    if (task.experience) return game.experienceController->AddExperience(task.experienceValue);
    if (!task.bonusItem || task.bonusCount <= 0) return;

    ItemData_Scriptable& bonus = *task.bonusItem;
    // Goods that are not unique, and cannons, are amounts kept under the item's name. Anything
    // else becomes an item instance with its own ID.
    if (!bonus.IsUnique() || bonus.craftItemType == CraftItemType::Cannon) {
        game.resourcesData->AddResourceAmount(bonus.itemName, task.bonusCount);
        Log::Info("Picked up resource: {0} | Amount: {1}", bonus.itemName, task.bonusCount);
        return game.saveController->SaveResources();
    }
    const ItemPtr item = ItemInstance::CreateFromLoot(bonus);
    // A worn item is added to the inventory as well, so wearing does not replace the next step.
    if (HasEmptySlotFor(*game.player, bonus.craftItemType)) game.Wear(item);
    game.inventory_Container->AddItemToInventory(item);
    Log::Info("Picked up unique item: {} | ID: {}", bonus.itemName, item->uniqueID);
}

// Clearing the flag ends the loop in `CheckTheTutorial`, and it is saved before the quests start,
// so that the saved state no longer counts the tutorial as active.
void TutorialScript::EndTutorialAndStartQuests() {
    tutorialSavedData.tutorialIsActive = false;
    ShowHud(false);
    gamePlayController->saveController->SaveTutorialData();
    if (QuestManager* quests = gamePlayController->questManager) quests->StartFirstQuest();
    SetEnabled(false);
}

// Any other scene kind leaves the panel as it was.
void TutorialScript::CheckTheSceneState() {
    if (gamePlayController->currentScene == CurrentScene::World) ShowHud(false);
    if (gamePlayController->currentScene == CurrentScene::Base) ShowHud(true);
}

void TutorialScript::FillHealth() {
    Player& player = *gamePlayController->player;
    player.currentHealth = player.maxHealth;
    player.ShowHealthBar();
    if (player.healthFilled) player.healthFilled->Play();
}

// The copies come back in the order of the points, and each point has to be a live object.
std::vector<Ref<Object>> TutorialScript::InstaniateEnemies(const Prefab& enemy,
                                                           std::span<const Ref<Object>> spawnPoints) {
    std::vector<Ref<Object>> enemies;
    for (const Object* point : spawnPoints) enemies.emplace_back(Instantiate(enemy, point->Position()));
    return enemies;
}

Object* TutorialScript::GetTransform(std::string_view name) const {
    const ChildTransforms* place = FindPlace(tutorialTransforms, name);
    return place ? place->transformPosition.Get() : nullptr;
}

// Unlike `GetTransform`, which stops at the first match, this passes over a matching place without
// children and tries later ones of the same name.
std::vector<Ref<Object>> TutorialScript::GetTransformChilds(std::string_view name) const {
    for (const TutorialTransforms& place : tutorialTransforms) {
        if (place.transformName == name && !place.childTransforms.childTransforms.empty()) {
            return place.childTransforms.childTransforms;
        }
    }
    return {};
}

// Compares the object's own name, and searches only the registered interface objects, not the
// scene.
Object* TutorialScript::GetObject(std::string_view name) const {
    for (const UIObject& entry : gamePlayController->uiObjects->uiObjects) {
        if (entry.uiObject && entry.uiObject->Name() == name) return entry.uiObject;
    }
    return nullptr;
}

Prefab TutorialScript::GetParticle(std::string_view name) const {
    return Player::GetObjectFromList(particles, name);
}

Prefab TutorialScript::GetEnemy(std::string_view name) const {
    return Player::GetObjectFromList(enemyPrefabs, name);
}

// Replaces the whole baseline, so names from an earlier goal are forgotten.
void TutorialScript::RecordStartingResources(const std::vector<std::string>& names) {
    startingResourceCounts.clear();
    for (const std::string& name : names) {
        startingResourceCounts[name] = gamePlayController->resourcesData->GetResourceAmount(name);
    }
}

// Counts the gain since the baseline: 5 at the start and 12 now gives 7. A name that was not
// recorded counts from 0, and spending below the start gives a negative number.
int TutorialScript::Gathered(const std::string& name) const {
    const auto start = startingResourceCounts.find(name);
    const int had = start == startingResourceCounts.end() ? 0 : start->second;
    return gamePlayController->resourcesData->GetResourceAmount(name) - had;
}

}  // namespace tide
