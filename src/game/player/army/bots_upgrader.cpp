/*
 * Sells four upgrades for the squad and redraws the window from the army record. A purchase
 * changes that shared record through a table of offers; SetData then derives the weapon and armor
 * tiers from the new levels, arms the soldiers and refreshes prices and preview. Opening the
 * window takes the same SetData path without a purchase. Tiers have to be settled before the
 * preview is drawn, which reads them, and before the record is saved.
 */
#include "game/player/army/bots_upgrader.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/army/army_man_script.h"
#include "game/player/fixtures/wreckage.h"

namespace tide {
namespace {

constexpr int kCostRise = 50;
constexpr int kLevelsPerTier = 5;
constexpr int kMaxArmorLevel = 20;
constexpr int kMaxSoldiers = 10;

/// One thing on sale, as the fields of the record that it changes.
struct Offer {
    std::string_view name;
    int ArmyData::*value;
    int ArmyData::*level;
    int ArmyData::*cost;
    int gain;

    // Pointers to members tell the offers apart. Armor is capped by its level and soldiers by
    // their number, while health and damage have no cap.
    bool IsSoldOut(const ArmyData& army) const {
        if (value == &ArmyData::armor) return army.armorLevel >= kMaxArmorLevel;
        return value == &ArmyData::armyCount && army.armyCount >= kMaxSoldiers;
    }
    bool CanBuy(const ArmyData& army, int money) const { return money >= army.*cost && !IsSoldOut(army); }
};

constexpr Offer kHealth{"Health", &ArmyData::armyMaxHealth, &ArmyData::healthLevel, &ArmyData::healthUpCost, 10};
constexpr Offer kDamage{"Damage", &ArmyData::armyDamage, &ArmyData::damageLevel, &ArmyData::damageUpCost, 5};
constexpr Offer kArmor{"Armor", &ArmyData::armor, &ArmyData::armorLevel, &ArmyData::armorUpCost, 3};
constexpr Offer kCount{"ArmyCount", &ArmyData::armyCount, &ArmyData::armyCountLevel, &ArmyData::armyCountUpCost, 1};

/// Moves `tier` when `level` is just the one at which an entry of `steps` is earned.
template <class Tier>
void Promote(Tier& tier, int level, std::initializer_list<Tier> steps) {
    // Five levels make a step: for damage, level 5 gives the SMG, 10 the Shotgun and 15 the Rifle.
    // At level 7 no entry matches, so the tier keeps its stored value; running this again at the
    // same level gives the same tier.
    int earnedAt = 0;
    for (Tier step : steps) {
        earnedAt += kLevelsPerTier;
        if (level == earnedAt) tier = step;
    }
}

}  // namespace

void BotsUpgrader::UpgradeButton(std::string_view upgradeButton) {
    ArmyData& army = *gamePlayController->armyData;
    bool bought = false;
    for (const Offer& offer : {kHealth, kDamage, kArmor, kCount}) {
        // A tap on an offer that is too dear or sold out skips the purchase but still reaches the
        // redraw and the first two saves.
        if (offer.name != upgradeButton || !offer.CanBuy(army, gamePlayController->gameData->money)) continue;
        // The old price is counted before it rises: an offer at 100 passes 100 here and then
        // stands at 150.
        gamePlayController->CountMoney(army.*offer.cost);
        army.*offer.value += offer.gain;
        army.*offer.level += 1;
        army.*offer.cost += kCostRise;
        gamePlayController->soundManager->TowerUpgrade();
        bought = true;
    }
    // Runs before the saves because a new level can change armyWeapon or armyArmor in the record.
    SetData();
    // What was bought is written before the money that paid for it.
    gamePlayController->saveController->SavePlayerStats();
    gamePlayController->saveController->SaveArmyData();
    if (bought) gamePlayController->saveController->SaveGameData();
}

void BotsUpgrader::SetData() {
    ArmyData& army = *gamePlayController->armyData;
    Promote(army.armyWeapon, army.damageLevel, {Currentweapon::SMG, Currentweapon::Shotgun, Currentweapon::Rifle});
    Promote(army.armyArmor, army.armorLevel, {Armor::Jeans, Armor::Ninja, Armor::Millitary, Armor::BlackSuiit});
    for (ArmyManScript* soldier : FindAll<ArmyManScript>()) soldier->currentWeapon = army.armyWeapon;
    ShowOffers();
    ShowPreview();
}

void BotsUpgrader::ShowOffers() {
    const ArmyData& army = *gamePlayController->armyData;
    const auto show = [&](const Offer& offer, Text& value, Text& level, Text& cost, Button& button) {
        value.text = std::to_string(army.*offer.value);
        level.text = Localized("army.level") + " " + std::to_string(army.*offer.level);
        cost.text = std::to_string(army.*offer.cost);
        button.interactable = offer.CanBuy(army, gamePlayController->gameData->money);
    };
    show(kHealth, *maxHealth, *healthLevel, *healthUpgradeCost, *healthUpgrade);
    show(kDamage, *damage, *damageLevelText, *damageUpgradeCost, *damageUpgrade);
    show(kArmor, *armor, *armorLevelText, *armorUpgradeCost, *armorUpgrade);
    show(kCount, *armyCount, *armyCountLevelText, *armyCountUpgradeCost, *armyCountUpgrade);
    // Overwrites what show has just written, so these two lines must stay after it. Armor swaps
    // its level text, the count swaps the number itself.
    if (kArmor.IsSoldOut(army)) armorLevelText->text = Localized("army.maxLevel");
    if (kCount.IsSoldOut(army)) armyCount->text = Localized("army.maxLevel");
}

void BotsUpgrader::ShowPreview() {
    const ArmyData& army = *gamePlayController->armyData;
    SetAllActive(weapons, false);
    // Tier 1 maps to index 0. A tier of 0 wraps round to the largest size_t, which fails the
    // bounds test and leaves the weapons hidden.
    const auto weapon = static_cast<std::size_t>(army.armyWeapon) - 1;
    if (weapon < weapons.size()) {
        weaponIcon->sprite = weaponsIcon[weapon];
        weapons[weapon]->SetActive(true);
        Animator* pose = armyMan ? armyMan->GetInChildren<Animator>() : nullptr;
        if (pose && army.armyWeapon >= Currentweapon::Shotgun) pose->SetTrigger("Rifle");
    }
    const auto outfit = static_cast<std::size_t>(army.armyArmor) - 1;
    if (outfit < armorsIcon.size()) armorIcon->sprite = armorsIcon[outfit];
}

}  // namespace tide
