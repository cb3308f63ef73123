/*
 * Sells head and chest armor from the catalogue that the game controller holds. A purchase charges
 * the money, marks the record as selected, saves, and then redraws both lists from the records, so
 * the catalogue carries the state and the widgets merely mirror it. The same redraw runs when the
 * window is enabled. Both kinds of armor share one purchase path and one routine for filling rows.
 */
#include "game/economy/stores/armor_store.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/character/player.h"

namespace tide {
namespace {

void ShowRows(const ArmorStore::Rows& rows, const std::vector<ArmorOffer>& offers, int money) {
    // The shortest list decides how many rows are filled: 6 records over widget lists of 5 entries
    // fill 5 rows, and no index runs past an end.
    const std::size_t count = std::min({rows.buttons.size(), rows.cost.size(), rows.value.size(), rows.name.size(),
                                        rows.state.size(), rows.buy.size(), rows.disabled.size(), offers.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const ArmorOffer& offer = offers[i];
        rows.name[i]->text = Localized(offer.armorName);
        rows.value[i]->text = std::to_string(offer.armorValue);
        rows.cost[i]->text = std::to_string(offer.armorCost);
        rows.buy[i]->SetActive(!offer.selected);
        rows.state[i]->object().SetActive(offer.selected);
        // With 100 money, an unbought piece at 100 can be pressed, while one at 101 cannot and
        // shows its disabled mark. A bought piece has neither, whatever the money.
        rows.buttons[i]->interactable = !offer.selected && money >= offer.armorCost;
        rows.disabled[i]->SetActive(!offer.selected && money < offer.armorCost);
    }
}

}  // namespace

void ArmorStore::SetData() {
    const GamePlayController& game = *GamePlayController::Find();
    ShowRows(ChestRows(), game.armorData->chestArmors, game.gameData->money);
    ShowRows(HeadRows(), game.armorData->headArmors, game.gameData->money);
}

void ArmorStore::ChangePanel(std::string_view type) {
    // An unknown name changes nothing. "Weapon" gets through, hides both lists and leaves both tab
    // buttons pressable.
    if (type != "Chest" && type != "Head" && type != "Weapon") return;
    chestArmorPanel->SetActive(type == "Chest");
    headArmorPanel->SetActive(type == "Head");
    chestArmorButton->interactable = type != "Chest";
    headArmorButton->interactable = type != "Head";
}

void ArmorStore::BuyOrEquipHeadArmor(std::string_view name) {
    Buy(GamePlayController::Find()->armorData->headArmors, name);
}

void ArmorStore::BuyOrEquipChestArmor(std::string_view name) {
    Buy(GamePlayController::Find()->armorData->chestArmors, name);
}

void ArmorStore::Buy(std::vector<ArmorOffer>& offers, std::string_view name) {
    GamePlayController& game = *GamePlayController::Find();
    // The price and the selection are tested along with the name, so a bought record is not
    // charged again.
    const auto offer = std::ranges::find_if(offers, [&](const ArmorOffer& each) {
        return each.armorName == name && !each.selected && each.armorCost <= game.gameData->money;
    });
    if (offer != offers.end()) {
        game.CountMoney(offer->armorCost);
        offer->selected = true;
        // A hero who fell with the store still open stays down until he is revived at home.
        if (game.player && game.player->alive) game.player->SetProperties();
        if (game.soundManager) game.soundManager->MoneyBill();
        game.saveController->SaveArmorData();
        game.saveController->SaveGameData();
        Log::Info("Buyed");
    }
    // Runs after a refused purchase too, so the rows match the current money either way.
    SetData();
}

void ArmorStore::SetMelee(int /*weaponIndex*/) {
    if (const Player* player = GamePlayController::Find()->player) player->animator->SetTrigger("Surprised");
}

}  // namespace tide
