/*
 * Sets out figures and item models in two grids under one parent object placed at the centre. Each
 * figure stands in the next free cell and gets a list of animator triggers, which Rehearse plays
 * in an endless loop.
 */
#include "content/scenes/workshop/figure_line_up.h"

#include <string>
#include <vector>

#include "content/art/figures/figures.h"
#include "content/art/figures/item_models.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/core/data/all_items_data.h"

namespace tide {
namespace {

constexpr int kFiguresInRow = 6;
constexpr int kItemsInRow = 12;

// Takes its arguments by value, because the coroutine outlives the call that started it. Each
// round ends with Rebind, which returns a figure that has died to its starting pose.
Routine Rehearse(Ref<Animator> animator, std::vector<std::string> triggers) {
    while (true) {
        for (const std::string& trigger : triggers) {
            co_await WaitSeconds(trigger == "StandUp" ? 1.5f : 2.5f);
            animator->SetTrigger(trigger);
        }
        co_await WaitSeconds(2.5f);
        animator->Rebind();
    }
}

void Direct(const Figure& figure, const std::vector<std::string>& triggers) {
    figure.animator->Start(Rehearse(figure.animator, triggers));
}

/// The place of one in a grid whose rows run away from the viewer.
Vec3 GridPlace(int index, int inRow, float spacing) {
    // The remainder gives the column and the whole part the row: index 7 with 6 in a row and
    // spacing 2 is cell {1, 0, 1}, centred to -1.5 across, so {-3, 0, 2}.
    const Vec3 cell{index % inRow, 0, index / inRow};
    return (cell - kRight * (static_cast<float>(inRow - 1) / 2)) * spacing;
}

void PlaceFigures(Object& lineUp) {
    int placed = 0;
    // Each call takes the next cell, so a figure inserted below shifts all that follow it.
    const auto stand = [&]() -> Object& {
        Object& spot = lineUp.AddChild("Stand", GridPlace(placed++, kFiguresInRow, 2));
        spot.SetLocalRotation(Euler(0, 170, 0));
        return spot;
    };

    const HeroFigure hero = BuildHero(stand());
    hero.axeParent->FindChild("StoneAxe")->SetActive(true);
    Direct(hero, {"Run", "Chop", "Destroy", "Throw", "Surprised", "Die", "StandUp"});
    const SoldierFigure soldier = BuildSoldier(stand());
    soldier.rifle.model->SetActive(true);
    Direct(soldier, {"Rifle", "Run", "Hit"});
    for (int look = 0; look < kClientLooks; ++look) Direct(BuildClient(stand(), look), {"Walk"});

    for (const RaiderKind kind : {RaiderKind::Unarmed, RaiderKind::Melee, RaiderKind::Captain}) {
        Direct(BuildRaider(stand(), kind), {"Run", "Melee", "Hit", "Die"});
    }
    for (const RaiderKind kind : {RaiderKind::Gun, RaiderKind::Sniper}) {
        Direct(BuildRaider(stand(), kind), {"Run", "Shoot", "Hit", "Die"});
    }
    Direct(BuildSpider(stand()), {"Run", "Punch", "Hit", "Die"});
    Direct(BuildLumberjack(stand()), {"Walk", "Chop"});

    Object& bossStand = stand();
    bossStand.Move({3, 0, 0.5f});
    Direct(BuildBoss(bossStand), {"BossWalk", "BossAttack", "Die"});
}

void PlaceItems(Object& lineUp) {
    // Items lie in front of the figures, whose first row is at z = 0. With rows 1 apart, four rows
    // of 12 end at -1.6.
    const Vec3 firstRow{0, 0.3f, -4.6f};
    int placed = 0;
    for (const ItemData_Scriptable& item : AllItemsData::Load().item) {
        AddModel(lineUp, item.itemName, ItemMesh(item.itemName), firstRow + GridPlace(placed++, kItemsInRow, 1));
    }
}

}  // namespace

void PlaceFigureLineUp(Vec3 center) {
    Object& lineUp = Object::Create("FigureLineUp", center);
    PlaceFigures(lineUp);
    PlaceItems(lineUp);
}

}  // namespace tide
