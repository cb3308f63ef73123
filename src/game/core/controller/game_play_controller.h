#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "engine/ui/sprite.h"
#include "game/core/controller/declarations.h"
#include "game/core/data/enums.h"

namespace tide {

/// The hub of the game: it outlives every scene, and holds the records, managers and panels that all features share.
class GamePlayController : public Component {
public:
    /// The one controller that is kept; null in a scene that has none.
    static GamePlayController* Find();
    /// Whether the game has never yet reached the home island here: nothing is saved, and no controller has ever
    /// started.
    static bool IsFirstLaunch();

    CurrentScene currentScene = CurrentScene::Base;
    bool enemiesDefeated = false;

    // Each record is the run's `Static` of its type. Loading overwrites it, so these pointers never go stale.
    GameData_Scriptable* gameData = nullptr;
    ResourcesData_Scriptable* resourcesData = nullptr;
    InventoryData* inventoryData = nullptr;
    AllItemsData* allItemsData = nullptr;
    PlayerStats_Scriptable* playerStats = nullptr;
    Perks_Scriptable* perksData = nullptr;
    ArmyData* armyData = nullptr;
    ArmorData* armorData = nullptr;
    BoughtBuildings* boughtBuildings = nullptr;
    PlayerShipsData* playerShipsData = nullptr;
    AllShipsData* shipDatabase = nullptr;
    ScrollsData* scrollsData = nullptr;

    // The path of the scene for each level of a kind of trip.
    std::vector<std::string> worldScenes;
    std::vector<std::string> dungeonScenes;
    std::vector<std::string> seaScenes;

    Ref<SoundManager> soundManager;
    Ref<SaveController> saveController;
    Ref<LocalizationManager> localizationManager;
    Ref<UIButtonContainers> uIButtonData;
    Ref<SpritesContainer> spritesData;
    Ref<FeedBacks_Controller> commonFeedbacks;
    Ref<ScenesController> scenesController;
    Ref<ScenesTimerScript> scenesTimerScript;
    Ref<InternetController> internetController;
    Ref<VistarigCameraManager> cameraManager;
    Ref<VirtualCamera> vCamera;
    Ref<Object> transitionGo;  ///< What the camera follows while it travels.

    Ref<Player> player;
    Ref<ExperienceController> experienceController;
    Ref<PerksManger> perksManager;
    Ref<PerksController> perksController;
    Ref<WaveController> waveController;
    Ref<TowerManager> towerManager;
    Ref<RoundSkillsManager> roundSkillManager;
    Ref<CollectedAtScene> collectedAtScene;
    Ref<WeaponUIController> weaponUIController;
    Ref<Inventory_Container> inventory_Container;
    Ref<CraftSystem> craftSystem;
    Ref<BuildingsManager> buildingsManager;  ///< Found again on each home island.
    Ref<TutorialScript> tutorialScript;
    Ref<QuestManager> questManager;
    Ref<MissionPointerUI> missionPointerUI;
    Ref<DialogPanelScript> dialogPanelScript;
    Ref<ShipBattleUIController> shipBattleUIController;
    Ref<RewardUIController> seaBattleWin;

    Ref<Object> sceneChange;  ///< The dialog for enemy islands and sea battles.
    Ref<Object> dungeonDialog;
    Ref<Object> baseDialog;
    Ref<Object> islandCleared;
    Ref<Object> worldPassedPanel;
    Ref<Object> worldFailedPanel;
    Ref<Slider> bossFightPanel;
    Ref<BrokenItemWindow> brokenItemPopup;
    Ref<Object> taskCompletedPanel;
    Ref<Image> bonusItemIcon;
    Ref<Text> bonusItemCountText;
    Ref<Button> claimButton;
    Ref<Image> attackCooldown;
    Ref<CanvasGroup> attackCooldownCanvasGroup;
    Ref<FloatingJoystick> floatingJoystick;
    Ref<Object> floatingJoystickPanel;
    Ref<Text> experienceLevel;
    Ref<Slider> experienceLevel_Slider;

    // The windows that stations open.
    Ref<Object> weaponStore;
    Ref<Object> armyUpgrade;
    Ref<Object> upgradeStore;
    Ref<Object> armorStore;
    Ref<Object> store;
    Ref<Object> harborPanel;

    // What the tutorial shows, hides and waits for.
    Ref<Object> fingerPoint;
    Ref<Object> touchTheScreen;
    Ref<Object> moveHint;
    Ref<Object> craftingPanel;
    Ref<Object> perksPanel;
    Ref<Object> tutorialPartGo;
    Ref<Text> tutorialPartName;
    Ref<Object> tutorialUiGO;
    Ref<Object> cinematicObject;
    Ref<UIObjects> uiObjects;

    Prefab poofEffect;
    Ref<ParticleEffect> uiPoofEffect;
    Ref<FeedbackPlayer> cameraShake;
    Prefab armyPrefab;
    std::vector<Ref<Object>> armySoldiers;
    Ref<Object> playerShip;  ///< Only at sea.

    /// Adapts the persistent objects to the kind of scene that has been loaded.
    void CheckTheScene(const Scene& scene);

    /// Links the items of a freshly loaded inventory to their definitions.
    void RestoreInventoryReferences();
    void EquipSavedEquipment();
    /// Puts an owned item in the player's slot for its kind, and makes it the one of that kind marked as equipped.
    void Wear(const std::shared_ptr<ItemInstance>& item);
    /// Takes an item out of the inventory and off the player, and saves. False when it was not owned.
    bool RemoveOwnedItem(std::shared_ptr<ItemInstance> item);
    /// At zero the item breaks, and another of its kind is worn in its place.
    void DecreaseItemDurability(std::shared_ptr<ItemInstance> item, int amount);

    void ActivateBossFightPanel(Object& boss);
    void DeactivateBossFightPanel();
    void BossHealthBarShow(float health);
    /// Sets `enemiesDefeated` once no bot or turret is left.
    void CountTheEnemy();
    /// Spends the game state's money, whether or not there is enough.
    void CountMoney(int cost);
    void StartCooldownFill(float seconds);
    void PlayerLevelUp();
    void PoofEffect(Vec3 position);
    void UIPoofEffect();

    void StartMission(Object* target, const Sprite& sprite);
    void StartMission(Object* target, const Sprite& sprite, Vec3 worldOffset, Vec2 screenOffset);
    void SetArrowsPosition(Object* target, const Sprite& sprite) { StartMission(target, sprite); }
    void FinishMission();
    /// Shows a reward, and ends when the player has claimed it.
    Routine ShowTaskCompleteCoroutine(bool isExpReward, int expValue, Sprite bonusSprite, int bonusCount);
    Routine WorldPassed(bool passed);
    Routine WorldFailed();

    void ActivateSceneChangingButton();
    void ActivateDungeonButton();
    void ActivateBaseButton();
    void DeactivateSceneChangingButton();
    void DeactivateDungeonDialog();
    void DeactivateBaseDialog();

    // For the buttons of the interface.
    void OpenInventory();
    void CloseInventory();
    void ThrowTheBomb();
    void AddHealth(const std::string& resource, int value);
    void SaveDataAndResources();
    void CallArmy();
    void DestroyAllSoldiers();
    void SPEEDUP();
    void NormalSpeed();

    /// To the target in a second, a look at it, and back to the player, whose combat is paused meanwhile.
    Routine CameraTransfer(Ref<Object> target);
    /// Looks for `waitingTime` seconds, and gives the player control at the end.
    Routine CameraTransfer(Ref<Object> target, int waitingTime);
    /// Moves in half a second, and stays on the target.
    Routine CameraTransfer_ToPoint(Ref<Object> target, Ref<Object> fromPos);
    Routine CameraTransfer_ToPlayer();
    Routine CameraShake(float duration, float magnitude);
    /// These change the camera's distance rather than its lens.
    Routine FOV_Increase(float targetFov = 20);
    Routine FOV_Decrease();
    Routine CameraRotation(Vec3 newRotation);

private:
    void OnStart() override;
    void OnDisable() override;

    void InitializeInventory();
    void InitializeStarterItems();
    void BreakItem(const std::shared_ptr<ItemInstance>& item);
    void OnOkButtonPressed();

    void EnterHostileScene(CurrentScene kind);
    void EnterHomeIsland();
    bool EnterSeaBattle();
    void BeginScene(CurrentScene kind);
    void PlacePlayerAtStart();
    Routine EnableCameraAfterSceneLoad();

    Routine FillCooldown(float seconds);
    Routine VisitWithCamera(Ref<Object> target, float holdSeconds);
    Routine GlideCamera(Vec3 from, Ref<Object> target, float seconds);
    void AimCamera(Object* target);
    void PauseCombat(bool paused);

    RoutineHandle attackCooldownRoutine_;
    std::vector<Ref<Object>> buttonsHiddenAtSea_;
};

}  // namespace tide
