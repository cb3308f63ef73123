#include "content/windows/items/item_widgets.h"
#include "content/windows/items/item_windows.h"
#include "content/windows/kit/kit.h"
#include "game/core/controller/game_play_controller.h"
#include "game/economy/crafting/scrolls_unlock_system.h"
#include "game/player/progression/experience_controller.h"

namespace tide {
namespace {

void BuildRow(Object& root) {
    MakePanel(root, Sized(0, 72));
    AddItemTile(root, "Tile", Pinned(Pin::kLeft, {7, 1}, {58, 58})).icon.object().SetName("ItemSprite");
    AddText(root, "ItemName", Filling({76, 6, 52, 8}), kHeadingText.Size(22).Left());
    AddIcon(root, "scroll", Pinned(Pin::kRight, {-10, 1}, {38, 38}));
    root.Add<PopIn>(0.3f);
}

}  // namespace

void AddScrollAnnouncement(GamePlayController& game) {
    // A level often comes in the middle of a fight, so this leaves the hero in view and the joystick free.
    const Window window = AddWindow(game.object(), "NewScrolls",
                                    {.titleKey = "scrolls.newLevel",
                                     .size = {400, 0},
                                     .tone = Tone::Gold,
                                     .order = CanvasOrder::kHud + 1,
                                     .closeName = "CloseNewScrolls",
                                     .modal = false,
                                     .pin = Pin::kTop,
                                     .offset = {0, -196}});
    Object& column = FitToRows(window, 6);

    ScrollsUnlockSystem& system = game.object().Add<ScrollsUnlockSystem>();
    system.gamePlayController = game;
    system.experienceController = game.experienceController;
    system.scrollsData = game.scrollsData;
    system.newLevelItemsPanel = window.root;
    system.unlocksContainer = FitContent(AddColumn(column, "Unlocks", Sized(0, 0), 4));
    system.unlockItemPrefab = {"Unlock", BuildRow};
    AddLabel(column, "scrolls.where", Sized(0, 24), kNoteText.Size(18));
    game.experienceController->scrollsUnlockSystem = system;
}

}  // namespace tide
