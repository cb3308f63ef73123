/*
 * Describes five made-up games and writes one of them as a save. Each helper returns a
 * PreparedSave, and WriteStage puts the results in a table whose order fixes the stage numbers.
 * Nothing is written until Write is called on the chosen entry.
 */
#include "tests/play/monkey/stages.h"

#include "tests/support/prepared_save.h"

namespace tide {
namespace {

PreparedSave FirstBuildings() {
    return {.resources = {{"Wood", 25}, {"Stone", 12}, {"Apple", 3}, {"Stick", 4}, {"Rope", 2}},
            .worn = {"StoneAxe", "StonePickaxe"},
            .level = 2,
            .openAreas = {0, 1, 2, 3},
            .built = {"WorkBench"},
            .tutorialTask = 22};
}

PreparedSave AtThePortals() {
    return {.resources = {{"Wood", 60}, {"Iron", 20}, {"Board", 15}, {"Apple", 6}, {"Arrow", 15}, {"Money", 40}},
            .worn = {"StoneAxe", "StonePickaxe", "StoneHammer", "Bow"},
            .level = 4,
            .money = 60,
            .waves = true,
            .openAreas = {0, 1, 2, 3, 4},
            .activeAreas = {5},
            .built = {"WorkBench", "Sawmill", "IronPress", "TradeStore"},
            .onSale = {"Lumberjack", "FirstTower", "IronMiner"},
            .quest = "sawmill"};
}

// The argument is the count of each resource listed below, and it sets the money at five times as
// much: 8 gives 8 of each and 40 money, 400 gives 400 of each and 2000 money.
PreparedSave Seafarer(int goods) {
    PreparedSave save{.level = 8, .money = 5 * goods, .worldLevel = 1, .waves = true, .ship = "gull"};
    for (const char* name : {"Wood", "Stone", "Iron", "Sulfur", "Charcoal", "Gold", "Apple", "Stick", "Rope", "Board",
                             "Ironplate", "Bolt", "Steel", "Steelplate", "Gunpowder", "Ammo", "Bomb", "Money"}) {
        save.resources[name] = goods;
    }
    save.worn = {"IronAxe", "IronPickaxe", "Cutlass", "Pistol", "IronArmor"};
    save.carried = {"IronSword", "Rifle", "Bow", "WoodArmor", "IronHelmet", "SwivelGun", "HeavyCannon"};
    save.cannons = {"IronCannon"};
    save.spareShips = {"petrel"};
    return save.WithFinishedIsland();
}

PreparedSave Pauper() {
    return PreparedSave{.level = 5, .worldLevel = 2, .waves = true, .ship = "gull"}.WithFinishedIsland();
}

}  // namespace

void WriteStage(int stage) {
    // The position in this table is the stage number, so stage has to lie from 0 to kStageCount -
    // 1. Stage 2 is the pauper and stage 3 the seafarer with 8 of each good.
    const PreparedSave stages[kStageCount] = {FirstBuildings(), AtThePortals(), Pauper(), Seafarer(8), Seafarer(400)};
    stages[stage].Write();
}

}  // namespace tide
