/*
 * Builds the notice that lists the scrolls a new level unlocks, and the system that fills it. The
 * system sits on the game controller and not on the notice, so it stays active while the notice is
 * hidden.
 */
#include "content/windows/hud.h"
#include "content/windows/items/item_widgets.h"
#include "content/windows/items/item_windows.h"
#include "content/windows/kit/kit.h"
#include "game/core/controller/game_play_controller.h"
#include "game/economy/crafting/scrolls_unlock_system.h"
#include "game/player/progression/experience_controller.h"

namespace tide {
namespace {

constexpr float kSecondsShown = 8;

void BuildRow(Object& root) {
    Element::Of(root).SetPlacement(Sized(96, 0));
    // The builder stores no references to its parts, so the names "ItemSprite" and "ItemName" are
    // what identifies them in a finished row.
    AddItemTile(root, "Tile", Pinned(Pin::kTop, {}, {58, 58})).icon.object().SetName("ItemSprite");
    AddText(root, "ItemName", BottomStrip(36), kSmallText.Size(18).Aligned(Pin::kTop));
    root.Add<PopIn>(0.3f);
}

}  // namespace

void AddScrollAnnouncement(GamePlayController& game) {
    // A level often comes in the middle of a fight, so this leaves the hero in view and the joystick free.
    Object& notice = AddHudNotice(game, "NewScrolls", "scrolls.newLevel", Tone::Gold, 146);
    notice.Add<Fleeting>(kSecondsShown);
    AddButton(notice, "CloseNewScrolls", Pinned(Pin::kTopRight, {2, 2}, {44, 44}),
              {.icon = "close", .tone = Tone::Red, .round = true})
        .onClick.Subscribe(&notice, [&notice] { notice.SetActive(false); });

    ScrollsUnlockSystem& system = game.object().Add<ScrollsUnlockSystem>();
    system.gamePlayController = game;
    system.experienceController = game.experienceController;
    system.scrollsData = game.scrollsData;
    system.newLevelItemsPanel = notice;
    system.unlocksContainer = AddRow(notice, "Unlocks", BottomStrip(96, 4), 2);
    system.unlockItemPrefab = {"Unlock", BuildRow};
    // The link goes both ways, so `game.experienceController` must exist before this function is
    // called.
    game.experienceController->scrollsUnlockSystem = system;
}

}  // namespace tide
