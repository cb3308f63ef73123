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

void ShowRows(const std::vector<ArmorRow>& rows, const std::vector<ArmorOffer>& offers, int money) {
    for (std::size_t i = 0; i < std::min(rows.size(), offers.size()); ++i) {
        const ArmorRow& row = rows[i];
        const ArmorOffer& offer = offers[i];
        row.name->text = Localized(offer.armorName);
        row.value->text = std::to_string(offer.armorValue);
        row.cost->text = std::to_string(offer.armorCost);
        row.buy->SetActive(!offer.selected);
        row.state->object().SetActive(offer.selected);
        row.button->interactable = !offer.selected && money >= offer.armorCost;
        row.disabled->SetActive(!offer.selected && money < offer.armorCost);
    }
}

}  // namespace

void ArmorStore::SetData() {
    const GamePlayController& game = *GamePlayController::Find();
    ShowRows(chestArmorRows, game.armorData->chestArmors, game.gameData->money);
    ShowRows(headArmorRows, game.armorData->headArmors, game.gameData->money);
}

void ArmorStore::ChangePanel(std::string_view type) {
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
    const auto offer = std::ranges::find_if(offers, [&](const ArmorOffer& each) {
        return each.armorName == name && !each.selected && each.armorCost <= game.gameData->money;
    });
    if (offer != offers.end()) {
        game.CountMoney(offer->armorCost);
        offer->selected = true;
        if (game.player) game.player->SetProperties();
        if (game.soundManager) game.soundManager->MoneyBill();
        game.saveController->SaveArmorData();
        game.saveController->SaveGameData();
        Log::Info("Buyed");
    }
    SetData();
}

void ArmorStore::SetMelee(int /*weaponIndex*/) {
    if (const Player* player = GamePlayController::Find()->player) player->animator->SetTrigger("Surprised");
}

}  // namespace tide
