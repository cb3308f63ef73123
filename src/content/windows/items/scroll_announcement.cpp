#include "content/windows/items/item_widgets.h"
#include "content/windows/items/item_windows.h"
#include "content/windows/kit/kit.h"
#include "game/core/controller/game_play_controller.h"
#include "game/economy/crafting/scrolls_unlock_system.h"
#include "game/player/progression/experience_controller.h"

namespace tide {
namespace {

constexpr float kSecondsShown = 8;

/// Hides its object some time after it was shown.
class Fleeting : public Component {
    void OnEnable() override {
        After(kSecondsShown, [this] { object().SetActive(false); });
    }
};

void BuildRow(Object& root) {
    Element::Of(root).SetPlacement(Sized(100, 0));
    AddItemTile(root, "Tile", Pinned(Pin::kTop, {}, {76, 76})).icon.object().SetName("ItemSprite");
    AddText(root, "ItemName", BottomStrip(40), kBodyText.Size(16).Aligned(Pin::kTop));
    root.Add<PopIn>(0.3f);
}

}  // namespace

void AddScrollAnnouncement(GamePlayController& game) {
    // A level often comes in the middle of a fight, so this leaves the hero in view and the joystick free.
    const Window window = AddWindow(game.object(), "NewScrolls",
                                    {.titleKey = "scrolls.newLevel",
                                     .size = {440, 196},
                                     .tone = Tone::Gold,
                                     .order = CanvasOrder::kHud + 1,
                                     .closeName = "CloseNewScrolls",
                                     .modal = false,
                                     .pin = Pin::kTop,
                                     .offset = {0, -192}});
    window.root.Add<Fleeting>();

    ScrollsUnlockSystem& system = game.object().Add<ScrollsUnlockSystem>();
    system.gamePlayController = game;
    system.experienceController = game.experienceController;
    system.scrollsData = game.scrollsData;
    system.newLevelItemsPanel = window.root;
    system.unlocksContainer = AddRow(window.body, "Unlocks", TopStrip(118, {0, -6}), 4);
    system.unlockItemPrefab = {"Unlock", BuildRow};
    game.experienceController->scrollsUnlockSystem = system;
}

}  // namespace tide
