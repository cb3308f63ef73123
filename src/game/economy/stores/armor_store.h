#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/economy/data/armor_data.h"

namespace tide {

class Button;
class Text;

/// The widgets that show one piece of armor.
struct ArmorRow {
    Ref<Button> button;
    Ref<Text> cost, value, name;
    Ref<Text> state;       ///< Shown once the piece is bought.
    Ref<Object> buy;       ///< Shown until then.
    Ref<Object> disabled;  ///< Shown while it costs too much.
};

/// The armor store's window. Pieces are bought once, with the game state's money.
class ArmorStore : public Component {
public:
    /// A row for each record of the catalogue, in its order.
    std::vector<ArmorRow> headArmorRows, chestArmorRows;
    Ref<Object> headArmorPanel, chestArmorPanel;
    Ref<Button> headArmorButton, chestArmorButton;

    /// To "Head", "Chest" or "Weapon", which shows neither list.
    void ChangePanel(std::string_view type);
    void BuyOrEquipHeadArmor(std::string_view name);
    void BuyOrEquipChestArmor(std::string_view name);
    /// The hero is only surprised.
    void SetMelee(int weaponIndex);
    void SetData();

private:
    void OnEnable() override { SetData(); }
    void Buy(std::vector<ArmorOffer>& offers, std::string_view name);
};

}  // namespace tide
