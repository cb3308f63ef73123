#include "content/scenes/workshop/hero_corner.h"

#include "content/art/figures/figures.h"
#include "content/prefabs/pickups/drops.h"
#include "content/windows/kit/kit.h"
#include "engine/render/renderer.h"
#include "game/core/common/loot_kick.h"
#include "game/core/controller/game_play_controller.h"
#include "game/economy/stores/armor_store.h"
#include "game/player/cards/round_skills_manager.h"
#include "game/player/character/armor_set.h"
#include "game/player/character/player.h"
#include "game/player/progression/experience_controller.h"
#include "game/player/progression/perks_controller.h"
#include "game/player/progression/player_upgrade.h"

namespace tide {
namespace {

/// Unlike the hero, who swaps the mesh of one body, the double has a whole body for each armor.
ArmorSet& AddDouble(Object& corner) {
    const HeroFigure figure = BuildHero(corner);
    figure.root->SetLocalRotation(Euler(0, 180, 0));
    figure.body->SetEnabled(false);

    ArmorSet& wardrobe = corner.Add<ArmorSet>();
    for (SkinnedMeshRenderer* skin : figure.armorSkins) {
        skin->bones = figure.body->bones;
        skin->bindPoses = figure.body->bindPoses;
        skin->SetEnabled(true);
    }
    wardrobe.armors = figure.armorSkins;
    wardrobe.SetArmor();
    return wardrobe;
}

Text& AddStatistic(Object& row, const std::string& icon) {
    AddIcon(row, icon, Sized(40, 40));
    return AddText(row, icon, Sized(80, 40), kHeadingText.Left());
}

/// Actions go by their names in the code, which is what a developer looks for.
void AddAction(Object& grid, const std::string& name, std::function<void()> action) {
    Button& button = AddButton(grid, name, {}, {.tone = Tone::Blue, .writable = true, .fontSize = 17});
    ButtonText(button).text = name;
    button.onClick.Subscribe(&grid, std::move(action));
}

void ListActions(Object& grid, GamePlayController& game, ArmorSet& wardrobe) {
    AddAction(grid, "SetArmor", [&wardrobe, taps = 0u]() mutable {
        wardrobe.SetArmor(wardrobe.armors[taps++ % wardrobe.armors.size()]->object().Name());
    });
    AddAction(grid, "HitDamage", [&game] { game.player->HitDamage(20); });
    AddAction(grid, "EnduringSpirit", [&game] { game.player->Start(game.perksController->EnduringSpirit()); });
    AddAction(grid, "LEVELUP_Simple", [&game] { game.experienceController->LEVELUP_Simple(); });
    AddAction(grid, "LEVELUP_Increase", [&game] { game.experienceController->LEVELUP_Increase(); });
    AddAction(grid, "Cards", [&game] { game.roundSkillManager->OpenWindow(); });
    for (const char* tool : {"Axe", "PickAxe"}) {
        AddAction(grid, tool, [&wardrobe, tool] { TossLoot(ToolUnlockPrefab(tool), wardrobe.object().Position()); });
    }
    // The armor store's weapon rows, which the store does not show, only surprise the hero.
    AddAction(grid, "SetMelee", [&game] { game.armorStore->Get<ArmorStore>()->SetMelee(0); });
}

}  // namespace

void PlaceHeroCorner(GamePlayController& game, Vec3 center) {
    Object& corner = Object::Create("HeroCorner", center);
    const Window window = AddWindow(corner, "HeroWindow",
                                    {.titleKey = "workshop.hero",
                                     .size = {516, 320},
                                     .order = CanvasOrder::kWindow - 1,
                                     .modal = false,
                                     .pin = Pin::kBottom,
                                     .offset = {0, 16}});

    PlayerUpgrade& statistics = window.root.Add<PlayerUpgrade>();
    statistics.gamePlayController = game;
    Object& row = AddRow(window.body, "Statistics", TopStrip(44));
    statistics.maxHealth = AddStatistic(row, "heart");
    statistics.speed = AddStatistic(row, "CardSpeed");
    ListActions(AddGrid(window.body, "Actions", Filling({0, 52, 0, 0}), 3, {146, 54}), game, AddDouble(corner));

    Object& sign = AddWorldCanvas(corner, "Sign", kUp * 3.2f, {130, 56});
    AddButton(sign, "OpenHero", Filling(), {.key = "workshop.hero", .fontSize = 22})
        .onClick.Subscribe(&window.root, [&root = window.root] { root.SetActive(true); });
}

}  // namespace tide
