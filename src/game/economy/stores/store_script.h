#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace tide {

class GamePlayController;
class Image;
class Player;
class SphereCollider;
struct Building_Scriptable;

/// A station: it opens a window for the player who stands in its zone, and may offer its building's upgrade.
class StoreScript : public Component {
public:
    enum class StoreType { Weapon, Army, Upgrade, Armor, ResourceStore, WareHouse, WorkBench, Harbor, Recycler };

    /// Set it for a `WareHouse` or a `Recycler`; the other kinds take one of the game controller's.
    Ref<Object> window;
    Ref<Image> fill;
    StoreType storeType = StoreType::Weapon;
    Ref<Object> upgradeButton;  ///< A world canvas with a button on or below it.
    Building_Scriptable* buildingScriptable = nullptr;
    Sprite storeIcon;
    Ref<SphereCollider> sphereCollider;  ///< The zone.
    float activationDistance = 5;        ///< Within which the upgrade button is shown.

    void OpenUpgradePanel();

private:
    void OnStart() override;
    Object* WindowOf(const GamePlayController& game) const;
    Routine WatchDistance(Ref<Player> player);
    Routine OpenZoneOnceMoving(Ref<Player> player);
};

}  // namespace tide
