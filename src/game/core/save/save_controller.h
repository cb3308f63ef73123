#pragma once

#include "engine/scene/component.h"
#include "game/core/data/item_instance.h"

namespace tide {

class BridgesController;
class BuildingsManager;
class GamePlayController;
class GridUnlocker;
class Player;
struct Building_Scriptable;
struct BuildingsDataContainer_Scriptable;
struct Scrolls_Scriptable;

/// Writes the live records to their files on request. One comes with each home island and, as it is created, runs
/// the load chain: every record is read in a fixed order, and a missing file is written from the record as it is.
class SaveController : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<Player> player;
    Ref<GridUnlocker> gridUnlocker;
    Ref<BuildingsManager> buildingsManager;
    Ref<BridgesController> bridgesController;
    /// Tells the player that the game cannot save, the first time a write fails while the others succeeded.
    Ref<Object> cannotSaveNotice;

    /// Its load chain runs before any other component is created.
    SaveController() { hookOrder = -100; }

    /// Binds the references into the island that is now loaded.
    void SetScripts();

    /// Writes all that changes in play without being saved at once; for a return home and a clean exit.
    void SaveProgress();

    void SaveResources();
    void SaveGameData();
    void SaveInventoryData();
    void SaveScrollsData();
    void SaveSelectedScrollData(Scrolls_Scriptable& scroll);

    void SaveExperience();
    void SavePlayerStats();
    /// Raises the base health for good.
    void IncreaseHealth();
    void SavePerksData();
    void SaveArmyData();
    void SaveWaveData();

    void SaveGridsData();
    void SaveSpentMaterial();
    void SaveArmorData();
    void SaveBridgesData();
    void SaveBuildingsData();
    void SaveSelectedBuildingData(Building_Scriptable& building);

    void SaveTutorialData();
    void SaveShips();
    /// Writes a ship that has taken `fitted` from the bag and given it `displaced`, either of which may be none. The
    /// file that gains a cannon is written before the one that loses it, so that a kill in between leaves a cannon in
    /// both, which loading mends, and never in neither.
    void SaveRefit(const ItemPtr& fitted, const ItemPtr& displaced);

private:
    void OnCreate() override;
    void OnStart() override;
    void RunLoadChain();
    void TellCannotSave();

    void LoadGridsData();
    void LoadResources();
    void LoadExperience();
    void LoadPlayerStats();
    /// False when the file was missing or damaged.
    bool LoadGameData();
    void LoadPerksData();
    void LoadArmyData();
    void LoadSpentMaterial();
    /// False when the record was damaged beyond repair on the first home island: it is then `ResumeLostTutorial`'s.
    /// `fromPrevious` tells whether the version before its latest write was read in its place.
    bool LoadTutorialData(bool& fromPrevious);
    /// Sets the tutorial at the first task that the other records do not show done; for a record that was `recalled`
    /// from its version before, only when that lies further on than the record.
    void ResumeLostTutorial(bool recalled = false);
    /// Gives a fresh game state what the tutorial has unlocked so far.
    void RestoreUnlocks();
    void LoadScrollsData();
    void LoadWaveData();
    void LoadInventoryData();
    void LoadShipsData();
    void LoadBuildingsData();
    /// Of the armor store and of the older bridges. Their files are first written by a purchase.
    void LoadPurchases();

    /// True for the controller that comes with a later home island, and is gone once it has loaded.
    bool IsCopy() const;

    /// Outlives the island's manager, as the buildings are also written from the far end of a trip.
    BuildingsDataContainer_Scriptable* buildings_ = nullptr;
};

}  // namespace tide
