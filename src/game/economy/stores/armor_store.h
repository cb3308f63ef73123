#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/economy/data/armor_data.h"

namespace tide {

class Button;
class Text;

/// The armor store's window. Pieces are bought once, with the game state's money.
class ArmorStore : public Component {
public:
    /// The lists of one kind of armor, which run in step: entry i of each shows record i of the catalogue.
    struct Rows {
        std::vector<Ref<Button>>& buttons;
        std::vector<Ref<Text>>& cost;
        std::vector<Ref<Text>>& value;
        std::vector<Ref<Text>>& name;
        std::vector<Ref<Text>>& state;       ///< Shown once the piece is bought.
        std::vector<Ref<Object>>& buy;       ///< Shown until then.
        std::vector<Ref<Object>>& disabled;  ///< Shown while it costs too much.
    };

    std::vector<Ref<Button>> headArmorButtons;
    std::vector<Ref<Text>> headArmorCost, headArmorValue, headArmorName, headArmorState;
    std::vector<Ref<Object>> headArmorBuy, headArmorDisabled;
    std::vector<Ref<Button>> chestArmorButtons;
    std::vector<Ref<Text>> chestArmorCost, chestArmorValue, chestArmorName, chestArmorState;
    std::vector<Ref<Object>> chestArmorBuy, chestArmorDisabled;
    Ref<Object> headArmorPanel, chestArmorPanel;
    Ref<Button> headArmorButton, chestArmorButton;

    Rows HeadRows() {
        return {headArmorButtons, headArmorCost, headArmorValue,   headArmorName,
                headArmorState,   headArmorBuy,  headArmorDisabled};
    }
    Rows ChestRows() {
        return {chestArmorButtons, chestArmorCost, chestArmorValue,   chestArmorName,
                chestArmorState,   chestArmorBuy,  chestArmorDisabled};
    }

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
