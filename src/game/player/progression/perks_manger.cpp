/*
 * Drives the perk screen: CheckAllPerks redraws the points, perks and branches and gives the slots
 * their clicks. A click opens the details and points the one shared unlockButton at UnlockPerk,
 * paid with additional points, or AddPointToMainPerk, paid with main points. Both spend a point,
 * redraw and save. The choice is carried from click to purchase in currentPerk_ and
 * currentMainPerk_.
 */
#include "game/player/progression/perks_manger.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/character/player.h"
#include "game/player/progression/perks_slot.h"

namespace tide {
namespace {

// Holds the tree that GetPerkDataById and IsUnlocked search, so they need nothing from the screen
// itself. Until GetDataFromResourceFolder has set it, no perk is found and IsUnlocked answers
// false.
struct PerkLookup {
    Perks_Scriptable* perkData = nullptr;
};

void SetOnlyListener(Button& button, const Tracked* owner, std::function<void()> action) {
    // Slots are refreshed again and again, and the unlock button changes its job. Without removing
    // the owner's earlier action, one click would run several.
    button.onClick.Unsubscribe(owner);
    button.onClick.Subscribe(owner, std::move(action));
}

void SetCaption(Button& button, std::string caption) {
    if (auto* text = button.object().GetInChildren<Text>(Among::All)) text->text = std::move(caption);
}

void Trigger(Object& panel, std::string_view trigger) {
    if (auto* animator = panel.Get<Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

PerkData* PerksManger::GetPerkDataById(int id) {
    Perks_Scriptable* tree = Static<PerkLookup>().perkData;
    return tree ? tree->FindPerk(id) : nullptr;
}

bool PerksManger::IsUnlocked(Perk perk) {
    const PerkData* data = GetPerkDataById(static_cast<int>(perk));
    return data && data->unlocked;
}

void PerksManger::GetDataFromResourceFolder() {
    Static<PerkLookup>().perkData = gamePlayController->perksData;
}

/// A refresh picks a perk of its own, so details that were left open would no longer be about the current one.
void PerksManger::OnDisable() {
    if (currentPerkPanel) currentPerkPanel->SetActive(false);
}

void PerksManger::CheckAllPerks() {
    const Perks_Scriptable& tree = *gamePlayController->perksData;
    mainPerksPoints->text = std::to_string(tree.mainPerksPoint);
    additionalPerksPoints->text = std::to_string(tree.additionalPerksPoints);
    for (PerksSlot* slot : perksSlots) RefreshPerk(*slot);
    for (PerksSlot* slot : mainPerksSlots) RefreshBranch(*slot);
}

void PerksManger::RefreshPerk(PerksSlot& slot) {
    Perks_Scriptable& tree = *gamePlayController->perksData;
    PerkData* perk = tree.FindPerk(slot.perkId);
    if (!perk) return;
    // A branch level equal to the requirement is enough: at level 3, perks asking 3 or less open
    // up. An unlocked perk no longer counts as available.
    perk->avialable = !perk->unlocked && tree.Branch(perk->perksType).perksLevel >= perk->levelToUnlock;
    // The last available perk in slot order ends up here, in place of the one clicked.
    if (perk->avialable) currentPerk_ = perk->perksId;

    slot.icon->sprite = perk->unlocked ? slot.activatedIcon : slot.perkSprite;
    if (perk->unlocked) slot.slotImage->sprite = slot.activatedSprite;
    Button& button = *slot.object().Get<Button>();
    // An unlocked perk stays clickable so that its details can be read.
    button.interactable = perk->avialable || perk->unlocked;
    if (slot.lockedMark) slot.lockedMark->SetActive(!button.interactable);
    // Holds the slot by reference, so the slot must outlive this listener.
    SetOnlyListener(button, this, [this, &slot] { ShowPerksData(slot); });
}

void PerksManger::RefreshBranch(PerksSlot& slot) {
    const MainPerk* branch = gamePlayController->perksData->FindBranch(slot.perkId);
    if (!branch) return;
    slot.perkLevel->text = std::to_string(branch->perksLevel);
    SetOnlyListener(*slot.object().Get<Button>(), this, [this, &slot] { ShowMainPerksData(slot); });
}

void PerksManger::ShowPerksData(PerksSlot& slot) {
    Perks_Scriptable& tree = *gamePlayController->perksData;
    const PerkData* perk = tree.FindPerk(slot.perkId);
    if (!perk) return;
    currentPerk_ = perk->perksId;
    // Availability isn't tested here, because RefreshPerk leaves the slot of an unavailable perk
    // unclickable.
    unlockButton->interactable = tree.additionalPerksPoints > 0 && !perk->unlocked;
    SetCaption(*unlockButton, Localized(perk->unlocked ? "perks.unlocked" : "perks.unlock"));
    SetOnlyListener(*unlockButton, this, [this] { UnlockPerk(); });
    ShowDetails(slot, perk->localizationKeyName, perk->localizationKeyDescription);
}

void PerksManger::ShowMainPerksData(PerksSlot& slot) {
    Perks_Scriptable& tree = *gamePlayController->perksData;
    const MainPerk* branch = tree.FindBranch(slot.perkId);
    if (!branch) return;
    currentMainPerk_ = branch->perksId;
    // No upper level is tested: a branch can be raised as long as main points remain.
    unlockButton->interactable = tree.mainPerksPoint > 0;
    const std::string caption = Localized("0060");
    Log::Info("LOCALIZED VALUE IS {}", caption);
    SetCaption(*unlockButton, caption);
    SetOnlyListener(*unlockButton, this, [this] { AddPointToMainPerk(); });
    ShowDetails(slot, branch->localizationKeyName, branch->localizationKeyDescription);
}

void PerksManger::ShowDetails(const PerksSlot& slot, std::string_view nameKey, std::string_view descriptionKey) {
    currentPerkName->text = Localized(nameKey);
    currentPerkDescription->text = Localized(descriptionKey);
    // Taken from the slot as drawn, so an unlocked perk appears with its activated icon.
    currentPerkIcon->sprite = slot.icon->sprite;
    currentPerkPanel->SetActive(true);
    gamePlayController->soundManager->ButtonClick();
}

void PerksManger::UnlockPerk() {
    Perks_Scriptable& tree = *gamePlayController->perksData;
    PerkData* perk = currentPerk_ ? tree.FindPerk(*currentPerk_) : nullptr;
    // Tested again before paying, so nothing is spent without a choice, twice on one perk, or when
    // no points are left.
    if (!perk || perk->unlocked || tree.additionalPerksPoints <= 0) return;
    perk->avialable = false;
    perk->unlocked = true;
    --tree.additionalPerksPoints;

    // CheckAllPerks below may move currentPerk_ to another perk while this one is still on show.
    // With the button off, a second press can't buy that one.
    unlockButton->interactable = false;
    SetCaption(*unlockButton, Localized("perks.unlocked"));
    Trigger(*currentPerkPanel, "PerkUnlocked");
    Celebrate(currentPerkIcon->object());
    CheckAllPerks();
    gamePlayController->saveController->SavePerksData();
}

void PerksManger::AddPointToMainPerk() {
    Perks_Scriptable& tree = *gamePlayController->perksData;
    MainPerk* branch = currentMainPerk_ ? tree.FindBranch(*currentMainPerk_) : nullptr;
    if (!branch || tree.mainPerksPoint <= 0) return;
    --tree.mainPerksPoint;
    ++branch->perksLevel;

    unlockButton->interactable = tree.mainPerksPoint > 0;
    Celebrate(unlockButton->object());
    // Runs after the level has gone up, as that may bring perks of the branch within reach.
    CheckAllPerks();
    // Refreshing his statistics would also stand him up; a dead hero gets the point when he is revived.
    if (Player& hero = *gamePlayController->player; hero.alive) hero.SetProperties();
    gamePlayController->saveController->SavePerksData();
}

void PerksManger::AddPointToMainPerks(std::string_view mainPerk) {
    Perks_Scriptable& tree = *gamePlayController->perksData;
    // An unknown name or a lack of points changes nothing, though the data is saved either way.
    // The screen is not redrawn here.
    if (const auto type = EnumFromName<PerksType>(mainPerk); type && tree.mainPerksPoint > 0) {
        --tree.mainPerksPoint;
        ++tree.Branch(*type).perksLevel;
    }
    gamePlayController->saveController->SavePerksData();
}

void PerksManger::PerksDescriptionToDefualt() {
    Trigger(*currentPerkPanel, "Defualt");
}

void PerksManger::Celebrate(Object& place) {
    // The stars are optional and are removed again; the sound plays regardless.
    if (boomStars) Destroy(Instantiate(boomStars, place), 2);
    gamePlayController->soundManager->PerkUnlocked();
}

}  // namespace tide
