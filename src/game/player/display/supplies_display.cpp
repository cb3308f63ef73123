/*
 * Polls the hero and copies his health, bombs and food to the widgets, ten times a second and
 * again right after eating. Food shown and food eaten both come from `ChooseFood`, so the icon and
 * the button agree.
 */
#include "game/player/display/supplies_display.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/player/character/player.h"

namespace tide {

bool SuppliesDisplay::IsAfoot() const {
    const Player& player = *gamePlayController->player;
    return player.alive && player.object().IsActive();
}

bool SuppliesDisplay::IsHurt() const {
    return IsAfoot() && gamePlayController->player->currentHealth < gamePlayController->player->maxHealth;
}

bool SuppliesDisplay::HasBombs() const {
    return IsAfoot() && gamePlayController->player->GetResourceCount("bomb") > 0;
}

// Ranks food by a signed merit, so that whatever fits beats whatever overshoots. With 30 health
// missing, foods of 20, 50 and 80 score 20, -50 and -80: 20 wins, and without it 50 does. A tie
// keeps the earlier item.
const ItemData_Scriptable* SuppliesDisplay::ChooseFood() const {
    const Player& player = *gamePlayController->player;
    const int missing = CeilToInt(player.maxHealth - player.currentHealth);
    const auto merit = [missing](const ItemData_Scriptable& food) {
        return food.healthPoint <= missing ? food.healthPoint : -food.healthPoint;
    };
    const ItemData_Scriptable* best = nullptr;
    for (const ItemData_Scriptable& item : gamePlayController->allItemsData->item) {
        if (item.healthPoint <= 0 || player.GetResourceCount(item.itemName) <= 0) continue;
        if (!best || merit(item) > merit(*best)) best = &item;
    }
    return best;
}

void SuppliesDisplay::Eat() {
    const ItemData_Scriptable* food = ChooseFood();
    // `ChooseFood` offers food even at full health, so `IsHurt` is what keeps it from being used
    // up then, or by a dead hero.
    if (food && IsHurt()) gamePlayController->AddHealth(food->itemName, food->healthPoint);
    Refresh();
}

Routine SuppliesDisplay::Follow() {
    // The wait sits in the loop's step, so the first refresh comes at once.
    for (;; co_await WaitRealSeconds(0.1f)) Refresh();
}

void SuppliesDisplay::Refresh() {
    const Player& player = *gamePlayController->player;
    bombButton->interactable = player.closestEnemy;
    bombCount->text = std::to_string(player.GetResourceCount("bomb"));
    healthBar->SetMax(player.maxHealth);
    healthBar->SetValue(player.currentHealth);
    // Rounded up, so that 0.4 health reads as 1 and not as 0.
    healthText->text = std::to_string(CeilToInt(healthBar->Value()));

    foodButton->interactable = IsHurt();
    if (const ItemData_Scriptable* food = ChooseFood()) {
        foodIcon->sprite = food->itemSprite;
        foodCount->text = std::to_string(player.GetResourceCount(food->itemName));
    }
}

}  // namespace tide
