/*
 * Gives each record of the game a fixed place in the save folder and a JSON form. SaveSystem turns
 * a SaveFile into a path and writes the text in its form; the same value must serve for saving and
 * loading, or the two would miss each other.
 */
#pragma once

#include <string>

#include "engine/storage/record.h"

namespace tide {

/// One file of the save folder, and the form in which it is written.
struct SaveFile {
    // Includes the extension, and must pass IsSafeFileName or PathOf gives no path.
    std::string name;
    JsonForm form = JsonForm::Compact;
    std::string folder{};  ///< Below the save folder.
};

namespace save_files {

inline const SaveFile kGrids{"gridsData.json"};
inline const SaveFile kResources{"resources.json"};
inline const SaveFile kExperience{"experience.json"};
inline const SaveFile kPlayerStats{"playerStats.json"};
inline const SaveFile kGameData{"gameData.json"};
inline const SaveFile kPerks{"perksData.json"};
inline const SaveFile kArmy{"armyData.json"};
inline const SaveFile kSpentMaterial{"spentMaterial.json"};
inline const SaveFile kTutorial{"tutorialData.json"};
inline const SaveFile kWave{"waveData.json"};
inline const SaveFile kInventory{"inventoryData.json", JsonForm::Indented};
inline const SaveFile kShips{"shipsData.json", JsonForm::Indented};
inline const SaveFile kArmor{"armorData.json"};
inline const SaveFile kBridges{"bridgesData.json"};
inline const SaveFile kQuest{"questData.json", JsonForm::Indented};
inline const SaveFile kLevelsTimer{"levelsTimer.json"};

// A building named "001" is kept in Buildings/001.json.
inline SaveFile Building(const std::string& assetName) {
    return {assetName + ".json", JsonForm::Compact, "Buildings/"};
}

inline SaveFile Scroll(const std::string& assetName) {
    return {assetName + ".json", JsonForm::Indented, "Scrolls/"};
}

// Shares its folder with Scroll, so an itemID equal to a scroll's asset name would lead to the
// same file.
inline SaveFile ScrollNote(const std::string& itemID) {
    return {itemID + ".json", JsonForm::Compact, "Scrolls/"};
}

}  // namespace save_files
}  // namespace tide
