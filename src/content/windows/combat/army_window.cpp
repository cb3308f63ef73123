/*
 * Builds the army upgrade window and wires it to a BotsUpgrader placed on the window's root. The
 * widgets are made here, and references to them are stored in the upgrader's fields, through which
 * it can later reach texts, pictures and buttons. A tap on an offer goes back to the upgrader
 * under the offer's name. The finished root is then handed to the game controller.
 */
#include "content/windows/combat/army_window.h"

#include "content/windows/kit/kit.h"
#include "game/core/controller/game_play_controller.h"
#include "game/player/army/bots_upgrader.h"

namespace tide {
namespace {

// Refers to four fields of the upgrader, so that AddOffer can fill them for whichever offer it
// builds. The first three have the same type: swap two in a call and it still compiles, but the
// texts land in the wrong places.
struct OfferRow {
    Ref<Text>& value;
    Ref<Text>& level;
    Ref<Text>& cost;
    Ref<Button>& button;
};

// `name` does three jobs: it names the card, completes the text key "army." + name, and tells
// UpgradeButton what was bought. Change it in all three places or in none.
void AddOffer(Object& column, BotsUpgrader& upgrader, const std::string& name, std::string icon, OfferRow parts) {
    Object& card = AddPanel(column, name, Sized(0, 88));
    AddIcon(card, std::move(icon), Pinned(Pin::kLeft, {12, 2}, {58, 58}));
    AddLabel(card, "army." + name, Pinned(Pin::kTopLeft, {80, -12}, {140, 32}), kHeadingText.Size(23).Left().OneLine());
    parts.level = AddText(card, "Level", Pinned(Pin::kBottomLeft, {80, 12}, {140, 32}), kNoteText.Left());
    parts.value = AddText(card, "Value", Pinned(Pin::kRight, {-142, 2}, {84, 66}), kTitleText);
    parts.button = CelebrateTaps(AddButton(card, "Buy", Pinned(Pin::kRight, {-10, 1}, {128, 64}),
                                           {.icon = "cash", .tone = Tone::Gold, .writable = true}));
    parts.cost = ButtonText(*parts.button);
    // `name` is captured by copy because the caller's string is gone by the time of a tap. The
    // handler also needs armyMan with its PopIn, which AddPreview provides.
    parts.button->onClick.Subscribe(&upgrader, [&upgrader, name] {
        upgrader.UpgradeButton(name);
        upgrader.armyMan->Get<PopIn>()->Play();
    });
}

/// A soldier with the squad's weapon, between the slots of its two tiers.
void AddPreview(Object& column, BotsUpgrader& upgrader) {
    Object& stage = AddPanel(column, "Preview", Sized(0, 150), Surface::Well);
    AddImage(stage, "Glow", Sized(190, 150), GlowSprite(), kWhite.WithAlpha(0.7f));
    upgrader.armyMan = AddIcon(stage, "soldier", Sized(132, 132)).object();
    upgrader.armyMan->Add<PopIn>(0.75f);

    // Both lists grow in the same pass, so one index means the same weapon in each. The four
    // pictures lie on the same spot of the soldier.
    for (const char* name : {"Pistol", "Repeater", "Blunderbuss", "Rifle"}) {
        upgrader.weaponsIcon.emplace_back(name);
        upgrader.weapons.emplace_back(
            AddIcon(*upgrader.armyMan, name, Centered(Pin::kBottomRight, {-14, 30}, {70, 70})).object());
    }
    for (const char* name : {"WoodArmor", "IronArmor", "SteelArmor", "shield"}) upgrader.armorsIcon.emplace_back(name);
    upgrader.weaponIcon = AddSlot(stage, "Weapon", Pinned(Pin::kLeft, {22, 0}, {92, 92})).icon;
    upgrader.armorIcon = AddSlot(stage, "Outfit", Pinned(Pin::kRight, {-22, 0}, {92, 92}), "Default_Armor").icon;
}

}  // namespace

void AddArmyWindow(GamePlayController& game) {
    const Window window =
        AddWindow(game.object(), "ArmyUpgrade", {.titleKey = "army.title", .size = {500, 676}, .offset = {0, -20}});
    BotsUpgrader& army = window.root.Add<BotsUpgrader>();
    army.gamePlayController = game;

    Object& column = AddColumn(window.body, "Offers", Filling(), 8, Pin::kTop);
    // Comes first because the column runs from the top, which puts the soldier above the offers.
    AddPreview(column, army);
    AddOffer(column, army, "Health", "heart",
             {army.maxHealth, army.healthLevel, army.healthUpgradeCost, army.healthUpgrade});
    AddOffer(column, army, "Damage", "CardAttack",
             {army.damage, army.damageLevelText, army.damageUpgradeCost, army.damageUpgrade});
    AddOffer(column, army, "Armor", "shield",
             {army.armor, army.armorLevelText, army.armorUpgradeCost, army.armorUpgrade});
    AddOffer(column, army, "ArmyCount", "squad",
             {army.armyCount, army.armyCountLevelText, army.armyCountUpgradeCost, army.armyCountUpgrade});
    AddLabel(column, "army.hint", Sized(0, 48), kNoteText);
    game.armyUpgrade = window.root;
}

}  // namespace tide
