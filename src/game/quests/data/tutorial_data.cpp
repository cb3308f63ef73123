/*
 * Builds, compares and checks the tutorial's save record, and works out from it which features are
 * open. The index names the next task to play, so the tasks below it are done; the chapters' flags
 * have to agree with it. Once the tutorial is inactive it counts as finished, whatever the index
 * says. When the record is lost, ShownBy rebuilds one from what the other saves show.
 */
#include "game/quests/data/tutorial_data.h"

#include <algorithm>
#include <utility>

#include "engine/storage/fields.h"
#include "game/core/data/game_data.h"
#include "game/core/data/item_data.h"

namespace tide {
namespace {

// Task numbers are what a save stores, so renumbering tasks changes what existing records mean.
constexpr int kInventoryTask = 3;
constexpr int kFirstTaskOfChapterTwo = 6;
constexpr int kAxeTask = 9;
constexpr int kPerksTask = 17;
constexpr int kFinalTask = 21;

}  // namespace

void TutorialParts_Data::Describe(Fields& fields) {
    fields("partKey", partKey);
    fields("partPassed", partPassed);
    fields("partIndex", partIndex);
}

void TutorialParts::Describe(Fields& fields) {
    fields("tutorialParts_Datas", tutorialParts_Datas);
}

TutorialData TutorialData::NewGame() {
    return AtTask(0);
}

// AtTask(5) is still in the first chapter; AtTask(6) marks it passed, which makes the second the
// current one.
TutorialData TutorialData::AtTask(int task) {
    return {true, task, {{{"chapter.1", task >= kFirstTaskOfChapterTwo, 1}, {"chapter.2", false, 2}}}};
}

TutorialData TutorialData::Ended() {
    TutorialData data = AtTask(kFinalTask);
    data.tutorialIsActive = false;
    return data;
}

TutorialData TutorialData::ShownBy(const TutorialTraces& traces) {
    if (traces.tutorialEnded) return Ended();
    // An area beyond the end of the list counts as not opened.
    const auto opened = [&traces](size_t area) { return area < traces.areasOpened.size() && traces.areasOpened[area]; };
    // Tasks in their order, each with whether what it leaves behind is there.
    const std::pair<int, bool> doneTasks[] = {
        {5, traces.chapterOnePassed},
        {6, opened(0)},
        {8, traces.workbenchBuilt},
        {9, traces.axeOwned},
        {10, opened(1)},
        {12, opened(2)},
        {13, traces.pickaxeOwned},
        {15, opened(3)},
        {17, traces.perksUnlocked},
        {18, opened(4)},
    };
    int next = 0;
    // The last task found done decides, so the table must stay in ascending order. With the
    // workbench built and area 2 opened, next becomes 9 and then 13; the missing axe in between
    // does not set it back.
    for (const auto& [task, done] : doneTasks) next = done ? task + 1 : next;
    return next == 0 ? NewGame() : AtTask(next);
}

// The index is compared only while both are active. Ended() stores 21, and a running record at 25
// must not count as past it. Two ended records are level.
bool TutorialData::IsPast(const TutorialData& other) const {
    if (tutorialIsActive != other.tutorialIsActive) return !tutorialIsActive;
    return tutorialIsActive && tutorialIndex > other.tutorialIndex;
}

// Chapters are taken in list order, and the first one not passed is current. The pointer leads
// into this record.
const TutorialParts_Data* TutorialData::CurrentPart() const {
    const auto& parts = tutorialParts.tutorialParts_Datas;
    const auto part = std::ranges::find(parts, false, &TutorialParts_Data::partPassed);
    return part == parts.end() ? nullptr : &*part;
}

bool TutorialData::IsSound() const {
    const auto& parts = tutorialParts.tutorialParts_Datas;
    // Task 5 with the first chapter open is sound, task 6 is not. Whatever AtTask builds passes.
    return !parts.empty() && (tutorialIndex < kFirstTaskOfChapterTwo || parts.front().partPassed);
}

// Only ever switches features on, so one opened by other means stays open. The axe, task 9, is
// unlocked from index 10.
void TutorialData::ApplyUnlocks(GameData_Scriptable& gameData) const {
    const auto hasDone = [this](int task) { return !tutorialIsActive || tutorialIndex > task; };
    gameData.inventoryUnlocked |= hasDone(kInventoryTask);
    gameData.axeUnlocked |= hasDone(kAxeTask);
    gameData.experienceUnlocked |= hasDone(kPerksTask);
    gameData.perksUnlocked |= hasDone(kPerksTask);
    gameData.waveUnlocked |= hasDone(kFinalTask);
}

void TutorialData::Describe(Fields& fields) {
    fields("tutorialIsActive", tutorialIsActive);
    fields("tutorialIndex", tutorialIndex, {0, kLastTutorialIndex});
    fields("tutorialParts", tutorialParts);
}

void TutorialLevelData::Describe(Fields& fields) {
    std::string icon = taskIcon.Name();
    fields("tutorialTask", tutorialTask);
    fields("sellItem", sellItem);
    fields("resourceType", resourceType);
    fields("taskToCollect", taskToCollect);
    fields("taskIcon", icon);
    fields("experience", experience);
    fields("experienceValue", experienceValue, {.min = 0});
    fields("bonusItem", bonusItem);
    fields("bonusCount", bonusCount);
    // Only a read replaces the sprite; a write leaves it as it is.
    if (fields.IsReading()) taskIcon = Sprite(icon);
}

}  // namespace tide
