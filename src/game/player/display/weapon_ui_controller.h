#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tide {

class GamePlayController;
class Image;
class Player;
class Slider;
class Text;
struct ItemInstance;
using ItemPtr = std::shared_ptr<ItemInstance>;

/// The panel that shows the weapon in use during a fight: its wear, its ammunition and the wait for the next shot.
class WeaponUIController : public Component {
public:
    Ref<Object> weaponHUD;
    Ref<Image> weaponIcon;
    Ref<Image> reloadOverlay;
    Ref<Object> ammoContainer;
    Ref<Image> ammoIcon;
    Ref<Text> ammoCount;
    Ref<Slider> weaponDurability;
    Ref<GamePlayController> gamePlayController;

    /// Starts following the player's events.
    void Initiliaze();

private:
    void OnGunEquippedHandler(ItemPtr equip);
    void OnMeleeEquippedHandler(ItemPtr melee);
    void OnNoWeaponEquippedHandler();
    void HandleReloadStarted(float startTime, float duration);
    void HandleAmmoChanged(int newCount);

    bool ShowWeapon(const ItemPtr& weapon, bool ranged);
    Routine EmptyOverlay(float startTime, float duration);

    Ref<Player> player_;
    RoutineHandle reloadRoutine_;
};

}  // namespace tide
