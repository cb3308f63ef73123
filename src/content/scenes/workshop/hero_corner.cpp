/*
 * Builds a corner of the Workshop where the hero's systems are worked by hand. `PlaceHeroCorner`
 * makes one root and hangs a statistics window, a double, a tree and a grass patch under it. The
 * buttons act on the live game through references kept in their callbacks, so what they refer to
 * must outlive them. The double is a figure apart, but the tree and the grass work on the real
 * player and set fields of his.
 */
#include "content/scenes/workshop/hero_corner.h"

#include <utility>

#include "content/art/figures/figures.h"
#include "content/art/terrain/scenery.h"
#include "content/prefabs/nodes/nodes.h"
#include "content/prefabs/pickups/drops.h"
#include "content/scenes/workshop/commands.h"
#include "content/windows/kit/kit.h"
#include "engine/render/renderer.h"
#include "game/core/common/loot_kick.h"
#include "game/core/controller/game_play_controller.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/nodes/resource_script.h"
#include "game/economy/stores/armor_store.h"
#include "game/player/cards/round_skills_manager.h"
#include "game/player/character/armor_set.h"
#include "game/player/character/player.h"
#include "game/player/progression/experience_controller.h"
#include "game/player/progression/perks_controller.h"
#include "game/player/progression/player_upgrade.h"

namespace tide {
namespace {

/// Keeps a patch of grass at the hero's feet while he is in the Workshop, as the one that the inventory can hide.
class GrassAtHisFeet : public Component {
public:
    Ref<Object> hero;

private:
    // Sets the world position, so the patch stays with the hero although it is a child of the
    // corner. If the hero is gone, it stays where it was.
    void OnLateFrame() override {
        if (hero) object().SetPosition(hero->Position());
    }
};

/// With a sign that switches it through the inventory, as the window's own buttons would.
void GrowGrassAtHisFeet(Object& corner, GamePlayController& game) {
    Object& patch = corner.AddChild("HeroGrass");
    for (int tuft = 0; tuft < 5; ++tuft) {
        // Turns a point 0.42 ahead by fifths of a circle, starting at 20 degrees: 20, 92, 164, 236
        // and 308.
        const Vec3 place = Euler(0, 72.0f * tuft + 20, 0) * Vec3(0, 0, 0.42f);
        AddModel(patch, "Tuft", scenery::Tuft(palette::kLeafLight), place).object().SetLocalScale(1.6f);
    }
    patch.Add<GrassAtHisFeet>().hero = game.player->object();
    game.player->grass = patch;

    Object& sign = MakeColumn(AddWorldCanvas(corner, "GrassSign", {2.3f, 1.4f, 0}, {146, 94}), 6);
    Inventory_Container& inventory = *game.inventory_Container;
    AddCommand(sign, "DisableGrass", Sized(146, 44), [&inventory] { inventory.DisableGrass(); });
    AddCommand(sign, "EnableGrass", Sized(146, 44), [&inventory] { inventory.EnableGrass(); });
}

/// The chop clip's event, from a button on the tree, as if he stood working it: a stage falls and wood drops.
void PlaceTree(Object& corner, Player& hero) {
    Object& root = Place(TreePrefab(), {-2.6f, 0, 0.6f}, 0, &corner);
    ResourceScript& tree = *root.Get<ResourceScript>();
    Object& canvas = AddWorldCanvas(root, "Chop", {0.9f, 1, -0.6f}, {60, 60});
    AddButton(canvas, "ChopTheTree", Filling(), {.icon = "IronAxe", .round = true})
        .onClick.Subscribe(&tree, [&hero, &tree] {
            // `ChopTheTree` takes no argument and works on the hero's current resource, so this
            // tree is lent to him for the call. What he was really working, perhaps nothing, is
            // kept and put back; otherwise he would stay tied to this tree.
            const Ref<ResourceScript> working = std::exchange(hero.currentResource, Ref<ResourceScript>(tree));
            hero.ChopTheTree();
            hero.currentResource = working;
        });
}

/// Unlike the hero, who swaps the mesh of one body, the double has a whole body for each armor.
ArmorSet& AddDouble(Object& corner) {
    const HeroFigure figure = BuildHero(corner);
    figure.root->SetLocalRotation(Euler(0, 180, 0));
    figure.body->SetEnabled(false);

    ArmorSet& wardrobe = corner.Add<ArmorSet>();
    // The armors take over the body's skeleton, so one set of bones poses them while the body
    // itself is hidden. Bones and bind poses match by index, so they have to be copied together.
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

void ListActions(Object& grid, GamePlayController& game, ArmorSet& wardrobe) {
    // The count lives in the callback and picks an armor by remainder: with three armors, taps 0,
    // 1, 2 and 3 give 0, 1, 2 and 0. The list must not be empty, since its size is the divisor.
    AddCommand(grid, "SetArmor", {}, [&wardrobe, taps = 0u]() mutable {
        wardrobe.SetArmor(wardrobe.armors[taps++ % wardrobe.armors.size()]->object().Name());
    });
    AddCommand(grid, "HitDamage", {}, [&game] { game.player->HitDamage(20); });
    // `EnduringSpirit` only hands back a routine; it is the player who runs it.
    AddCommand(grid, "EnduringSpirit", {}, [&game] { game.player->Start(game.perksController->EnduringSpirit()); });
    AddCommand(grid, "LEVELUP_Simple", {}, [&game] { game.experienceController->LEVELUP_Simple(); });
    AddCommand(grid, "LEVELUP_Increase", {}, [&game] { game.experienceController->LEVELUP_Increase(); });
    AddCommand(grid, "Cards", {}, [&game] { game.roundSkillManager->OpenWindow(); });
    for (const char* tool : {"Axe", "PickAxe"}) {
        // `tool` points to a string literal, which lasts as long as the program, so copying the
        // pointer is enough.
        AddCommand(grid, tool, {},
                   [&wardrobe, tool] { TossLoot(ToolUnlockPrefab(tool), wardrobe.object().Position()); });
    }
    // The armor store's weapon rows, which the store does not show, only surprise the hero.
    AddCommand(grid, "SetMelee", {}, [&game] { game.armorStore->Get<ArmorStore>()->SetMelee(0); });
    // Opens the store on its weapon side, where neither list of armor shows.
    AddCommand(grid, "ChangePanel", {}, [&game] {
        game.armorStore->SetActive(true);
        game.armorStore->Get<ArmorStore>()->ChangePanel("Weapon");
    });
}

}  // namespace

void PlaceHeroCorner(GamePlayController& game, Vec3 center) {
    Object& corner = Object::Create("HeroCorner", center);
    const Window window = AddWindow(corner, "HeroWindow",
                                    {.titleKey = "workshop.hero",
                                     .size = {516, 382},
                                     .order = CanvasOrder::kWindow - 1,
                                     .modal = false,
                                     .pin = Pin::kBottom,
                                     .offset = {0, 16}});

    PlayerUpgrade& statistics = window.root.Add<PlayerUpgrade>();
    statistics.gamePlayController = game;
    Object& row = AddRow(window.body, "Statistics", TopStrip(44));
    statistics.maxHealth = AddStatistic(row, "heart");
    statistics.speed = AddStatistic(row, "CardSpeed");
    // The grid begins 52 down: 44 for the statistics strip and a gap of 8. The double is built
    // here because the first command needs its wardrobe.
    ListActions(AddGrid(window.body, "Actions", Filling({0, 52, 0, 0}), 3, {146, 54}), game, AddDouble(corner));
    PlaceTree(corner, *game.player);
    GrowGrassAtHisFeet(corner, game);

    Object& sign = AddWorldCanvas(corner, "Sign", kUp * 3.2f, {130, 56});
    // `root` is bound to the window's object, not to the local `window`, which is gone by the time
    // of a tap.
    AddButton(sign, "OpenHero", Filling(), {.key = "workshop.hero", .fontSize = 22})
        .onClick.Subscribe(&window.root, [&root = window.root] { root.SetActive(true); });
}

}  // namespace tide
