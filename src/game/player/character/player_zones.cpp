/*
 * Routes the hero's trigger contacts, by the tag of the zone, to the methods that act on them.
 * Entering handles what happens once, such as loot, portals and towers; staying repeats the work
 * at nodes, stations and stores; leaving takes the flags down again. Because staying fires
 * repeatedly, the visit methods rely on shared flags such as `onZone`, `taking`, `windowOpened`
 * and `onStore` to start each coroutine once. Portals and the hero's death meet in
 * GoToWorldOrScene, which `changingScene` marks as busy.
 */
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/storage/enum_names.h"
#include "engine/ui/image.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/travel/internet_controller.h"
#include "game/core/travel/scenes_timer_script.h"
#include "game/economy/nodes/resource_script.h"
#include "game/economy/stores/store_script.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/enemies/boss_trigger_script.h"
#include "game/player/towers/tower_data_container.h"
#include "game/player/towers/tower_manager.h"
#include "game/player/waves/wave_controller.h"
#include "game/player/zones/portal_script.h"
#include "game/quests/tutorial/tutorial_script.h"

namespace tide {

using PortalType = PortalScript::PortalType;

/// Until this task of the tutorial, the resource store only takes his wood.
constexpr int kFirstTaskWithStore = 7;

void Player::OnTriggerEnter(Collider& other) {
    Object& zone = other.object();
    const std::string_view tag = zone.Tag();
    if (tag == tags::kItemGenerator || tag == tags::kItemReciever || tag == tags::kStore) {
        // Only a flag is raised here; the work itself starts from OnTriggerStay, whose visit
        // methods read it.
        onZone = true;
    } else if (tag == tags::kPortal) {
        EnterPortal(zone);
    } else if (tag == tags::kResource) {
        PickUpLoot(zone);
    } else if (tag == tags::kExperience) {
        PickUpOrb(zone);
    } else if (tag == tags::kWeapon) {
        PickUpTool(zone);
    } else if (tag == tags::kBossTrigger) {
        MeetBoss(zone);
    } else if (tag == tags::kHideable) {
        SetHidden(true);
    } else if (tag == tags::kTower) {
        ApproachTower(zone);
    }
}

void Player::OnTriggerStay(Collider& other) {
    // A dead hero still lies in the zone, so without this he would go on gathering and trading.
    if (!alive) return;
    Object& zone = other.object();
    const std::string_view tag = zone.Tag();
    if (ResourceScript::IsNodeTag(tag)) {
        GatherAt(zone);
    } else if (tag == tags::kStore) {
        VisitStore(zone);
    } else if (tag == tags::kItemGenerator) {
        VisitGenerator(zone);
    } else if (tag == tags::kItemReciever) {
        VisitReceiver(zone);
    } else if (tag == tags::kMoneyHolder) {
        VisitMoneyHolder(zone);
    }
}

void Player::OnTriggerExit(Collider& other) {
    // Leaving may be reported when there is no controller, and the branches below reach through
    // it.
    if (!gamePlayController) return;
    Object& zone = other.object();
    const std::string_view tag = zone.Tag();
    if (tag == tags::kItemGenerator || tag == tags::kResourceContainer) {
        onZone = false;
    } else if (ResourceScript::IsNodeTag(tag)) {
        // The combat controller ends the work on the node that he leaves, which it cannot do once this flag is down.
        currentResource = nullptr;
    } else if (tag == tags::kStore) {
        // Lowering `onStore` also calls off an OpenStoreWindow that is still waiting for its
        // frame.
        windowOpened = onZone = onStore = false;
    } else if (tag == tags::kPortal) {
        LeavePortal(zone);
    } else if (tag == tags::kHideable) {
        SetHidden(false);
    } else if (tag == tags::kTower && gamePlayController->towerManager) {
        gamePlayController->towerManager->OnPlayerLeaveTower();
    }
}

void Player::EnterPortal(Object& portal) {
    onZone = true;
    const auto* script = portal.Get<PortalScript>();
    if (!script) return;
    const PortalType type = script->portalType;
    Log::Info("CHANGING SCENE IS {} PORTAL TYPE IS {}", changingScene ? "True" : "False", EnumName(type));

    // The way to the base is taken at once, without asking `changingScene`; the other portals are
    // ignored while a change is pending.
    if (type == PortalType::ToBase) {
        Log::Info("PORTAL TYPE IS {}", EnumName(type));
        gamePlayController->scenesController->GoToBase();
        gamePlayController->soundManager->DungeonEnter();
    } else if (!changingScene) {
        if (type == PortalType::ToDungeon) Log::Info("CHANGING SCENE IS {}", "False");
        Start(GoToWorldOrScene(type == PortalType::ToWorld ? "World" : "Dungeon"));
    }
}

void Player::LeavePortal(Object& portal) {
    const auto* script = portal.Get<PortalScript>();
    // While a change is pending, both `onZone` and the button or dialog are left as they are.
    if (!script || script->portalType == PortalType::ToBase || changingScene) return;
    onZone = false;
    if (script->portalType == PortalType::ToWorld) {
        gamePlayController->DeactivateSceneChangingButton();
    } else {
        gamePlayController->DeactivateDungeonDialog();
    }
}

// The type is taken by value because callers pass temporaries, and a coroutine can outlive them.
Routine Player::GoToWorldOrScene(std::string sceneType) {
    changingScene = true;
    if (sceneType == "Base") {
        // Remembered so that a revival during the wait shows. After a death this is false; if he
        // is alive again two seconds later, the values differ and no button appears.
        const bool wasAlive = alive;
        co_await WaitSeconds(2);
        // One who fell behind the loading window on his way home has been revived there by now.
        if (alive == wasAlive) gamePlayController->ActivateBaseButton();
    } else if (gamePlayController->internetController->CheckTheInternetConnection()) {
        ScenesTimerScript& timer = *gamePlayController->scenesTimerScript;
        if (sceneType == "Dungeon") Log::Warning("CURRENT SCENE TYPE IS {}", sceneType);
        Log::Info("Connected to the internet");
        // The check is started on the timer, not awaited, so `changingScene` drops below while it
        // may still be running. Every type but "Base" and "Dungeon" leads to the island.
        timer.Start(sceneType == "Dungeon" ? timer.CheckTimerForDungeon() : timer.CheckTimerForIsland());
    } else {
        Log::Info("No connection to the internet");
        gamePlayController->internetController->OpenNoNetworkPanel();
    }
    changingScene = false;
    gamePlayController->soundManager->UIPanelOpen();
}

void Player::MeetBoss(Object& trigger) {
    if (const auto* script = trigger.Get<BossTriggerScript>(); script && script->targetTransform) {
        Start(gamePlayController->CameraTransfer(script->targetTransform));
        gamePlayController->ActivateBossFightPanel(*script->targetTransform);
    }
    // Switched off even when the script or its target is missing, so the trigger is not met again
    // while it stays inactive.
    trigger.SetActive(false);
}

void Player::ApproachTower(Object& zone) {
    const WaveController* waves = gamePlayController->waveController;
    const auto* tower = zone.GetInParent<TowerDataContainer>();
    // Without a wave controller no wave counts as started, so the tower can still be approached.
    if (!tower || !gamePlayController->towerManager || (waves && waves->waveStarted)) return;
    gamePlayController->towerManager->OnPlayerApproachTower(tower->towerData, zone);
}

void Player::SetHidden(bool hidden) {
    // Set before RefreshMaterial, which chooses the material by it.
    hided = hidden;
    if (hiddenParticle) hiddenParticle->Play();
    gamePlayController->soundManager->PoofSound();
    RefreshMaterial();
}

void Player::VisitStore(Object& zone) {
    const auto* store = zone.Get<StoreScript>();
    // `onStore` covers the frame before the window opens and `windowOpened` the time after;
    // without them each further contact would start another opening.
    if (!store || !IsStanding() || windowOpened || onStore) return;
    const TutorialScript* tutorial = gamePlayController->tutorialScript;
    // With task 6 the resource store buys wood, and from task 7 on it opens its window like the
    // others. Without a tutorial the window opens too.
    if (store->storeType == StoreScript::StoreType::ResourceStore && tutorial &&
        tutorial->tutorialSavedData.tutorialIndex < kFirstTaskWithStore) {
        if (onZone && !taking) Start(SellTutorialWood(zone));
        // Returns even if no sale was started, so that the window stays shut during these tasks.
        return;
    }
    if (!store->window) return;
    currentStoreWindow = store->window;
    Start(OpenStoreWindow(zone));
}

Routine Player::OpenStoreWindow(Ref<Object> zone) {
    // Raised before the wait, so the next OnTriggerStay finds the store already being opened.
    onStore = true;
    // The zone is used only before the wait, since it may be gone afterwards.
    if (Image* fill = zone->Get<StoreScript>()->fill) fill->fillAmount = 0;
    co_await NextFrame();
    // Were he to leave within that frame, `windowOpened` would stay set and keep every store shut.
    if (!onStore || !currentStoreWindow) co_return;
    windowOpened = onZone = true;
    gamePlayController->soundManager->ItemTake(3);
    currentStoreWindow->SetActive(true);
}

}  // namespace tide
