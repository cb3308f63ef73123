/*
 * Plays the real game through its own entry points: it launches, starts trips between islands and
 * waits for each to end. `FinishTrip` is the shared wait, and a step that fails throws, so a test
 * does not go on from a half-loaded scene.
 */
#include "tests/support/test_game.h"

#include <stdexcept>

#include "app/launch.h"
#include "engine/storage/files.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/item_data.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/scenes/scenes_controller.h"

namespace tide {
namespace {

void Require(const Status& status) {
    if (!status) throw std::runtime_error(status.Error());
}

}  // namespace

TestGame::TestGame(const PreparedSave& save, TestEngineOptions options) : TestEngine(std::move(options)) {
    // The base class has already started an empty engine, which gives the save a data folder to go
    // to. `Launch` then replaces that engine, so the files must be written first.
    save.Write();
    Launch();
}

void TestGame::Launch() {
    Restart();
    Require(LaunchGame());
    FinishTrip();
}

void TestGame::FinishTrip() {
    const bool arrived = RunUntil([] {
        // Looked up anew at each check, since there may be no controller while a scene loads.
        const GamePlayController* game = GamePlayController::Find();
        return game && !game->scenesController->loadingScreen->object().IsActive();
    });
    if (!arrived) throw std::runtime_error("the loading window did not close");
}

void TestGame::RaidAndReturn() {
    (*this)->scenesController->GoToWorld();
    // The way home starts only after the outward trip has fully ended.
    FinishTrip();
    (*this)->scenesController->GoToBase();
    FinishTrip();
}

ItemPtr TestGame::Owned(std::string_view itemName) const {
    for (const ItemPtr& item : (*this)->inventoryData->itemInstances) {
        if (item->baseItemData && item->baseItemData->itemName == itemName) return item;
    }
    return nullptr;
}

std::string TestGame::SavedText(std::string_view fileName) const {
    const Result<std::string> text = ReadFile(SavePath(fileName));
    // Any failure to read gives an empty text.
    return text ? *text : std::string();
}

void TestGame::OverwriteSave(std::string_view fileName, std::string_view text) {
    Quit();
    // The game may not have saved yet, so the folder might not exist. The engine stays off
    // afterwards until the test launches it.
    Require(CreateFolder(SavePath(fileName).parent_path()));
    Require(WriteFile(SavePath(fileName), text));
}

}  // namespace tide
