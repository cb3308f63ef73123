#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/sprite.h"
#include "game/core/data/enums.h"

namespace tide {

class Fields;
class Object;
struct GameData_Scriptable;
struct ItemData_Scriptable;

enum class SellItem { Wood, Iron, Gold, Board, None };

/// The last task at which a save may stand. The tasks' data needs an entry for each task up to it.
inline constexpr int kLastTutorialIndex = 35;

/// One chapter.
struct TutorialParts_Data {
    std::string partKey;  ///< Of its title.
    bool partPassed = false;
    int partIndex = 0;  ///< From 1.

    void Describe(Fields& fields);
};

struct TutorialParts {
    std::vector<TutorialParts_Data> tutorialParts_Datas;

    void Describe(Fields& fields);
};

/// What the other saves show of the tutorial's progress, for when its own record is lost.
struct TutorialTraces {
    bool chapterOnePassed = false;  ///< The ship lies wrecked, or the bag is open.
    /// Grid areas that have been cleared or opened, by index.
    std::vector<bool> areasOpened;
    bool workbenchBuilt = false;
    bool axeOwned = false;
    bool pickaxeOwned = false;
    bool perksUnlocked = false;
    bool tutorialEnded = false;  ///< The waves have come, or the quests have begun.
};

/// How far the tutorial has come; this is its save record.
struct TutorialData {
    bool tutorialIsActive = false;
    int tutorialIndex = 0;
    TutorialParts tutorialParts;

    static TutorialData NewGame();
    /// As it is when `task` is the next to be played.
    static TutorialData AtTask(int task);
    static TutorialData Ended();
    /// At the first task that the traces do not show done: a task is done when a later one's traces are there.
    static TutorialData ShownBy(const TutorialTraces& traces);

    /// Whether it stands further on than `other`: ended while that is not, or at a later task.
    bool IsPast(const TutorialData& other) const;
    /// Null when every chapter has been passed.
    const TutorialParts_Data* CurrentPart() const;
    /// False for a record without chapters, or whose task lies beyond a first chapter that it does not mark passed:
    /// such a record is damaged, and would start the first chapter over.
    bool IsSound() const;
    /// Switches on the features that the tasks so far have introduced.
    void ApplyUnlocks(GameData_Scriptable& gameData) const;
    void Describe(Fields& fields);
};

/// What a task shows, counts and pays.
struct TutorialLevelData {
    std::string tutorialTask;  ///< A label for the designer.
    SellItem sellItem = SellItem::None;
    ResourceType resourceType = ResourceType::None;
    int taskToCollect = 0;  ///< Without any, there is no counter.
    Sprite taskIcon;
    std::vector<Ref<Object>> buyZone;  ///< Shown with the task.
    bool experience = false;
    int experienceValue = 0;
    ItemData_Scriptable* bonusItem = nullptr;  ///< The reward, unless that is experience.
    int bonusCount = 0;

    void Describe(Fields& fields);
};

struct TutorialDataContainer {
    /// By task, with one entry to spare: finishing a task shows the next.
    std::vector<TutorialLevelData> tutorialLevelData;
};

struct ChildTransforms {
    Ref<Object> transformPosition;
    std::vector<Ref<Object>> childTransforms;
};

/// A named place on the home island, and the points that belong to it.
struct TutorialTransforms {
    std::string transformName;
    ChildTransforms childTransforms;
};

}  // namespace tide
