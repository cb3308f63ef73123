#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/prefab.h"
#include "game/player/data/perks_data.h"

namespace tide {

class Button;
class GamePlayController;
class Image;
class PerksSlot;
class Text;

/// The perk panel, where points are spent; and the place where the rest of the game asks about perks.
class PerksManger : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    std::vector<Ref<PerksSlot>> perksSlots;
    std::vector<Ref<PerksSlot>> mainPerksSlots;
    Ref<Object> currentPerkPanel;
    Ref<Image> currentPerkIcon;
    Ref<Text> currentPerkName, currentPerkDescription;
    Ref<Button> unlockButton;
    Prefab boomStars;
    Ref<Text> mainPerksPoints, additionalPerksPoints;

    /// Null for an unknown identifier, and until the saves have been loaded.
    static PerkData* GetPerkDataById(int id);
    static bool IsUnlocked(Perk perk);
    /// Points the lookups above at the controller's perk tree.
    void GetDataFromResourceFolder();

    void CheckAllPerks();
    /// Spends an additional point on the perk that is shown.
    void UnlockPerk();
    /// Spends a main point on the branch that is shown.
    void AddPointToMainPerk();
    /// The same by the branch's name, without refreshing the panel or the player.
    void AddPointToMainPerks(std::string_view mainPerk);
    void PerksDescriptionToDefualt();

private:
    void OnEnable() override { CheckAllPerks(); }
    void OnDisable() override;

    void RefreshPerk(PerksSlot& slot);
    void RefreshBranch(PerksSlot& slot);
    void ShowPerksData(PerksSlot& slot);
    void ShowMainPerksData(PerksSlot& slot);
    void ShowDetails(const PerksSlot& slot, std::string_view nameKey, std::string_view descriptionKey);
    void Celebrate(Object& place);

    // By identifier, since each return home reloads the tree.
    std::optional<int> currentPerk_;
    std::optional<int> currentMainPerk_;
};

}  // namespace tide
