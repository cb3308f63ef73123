#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace tide {

class GamePlayController;
class Image;
class SphereCollider;
struct Building_Scriptable;

/// A station: a zone that opens a window when the player stands in it, and perhaps a button to upgrade its building.
class StoreScript : public Component {
public:
    enum class StoreType { Weapon, Army, Upgrade, Armor, ResourceStore, WareHouse, WorkBench, Harbor, Recycler };

    StoreType storeType = StoreType::Weapon;
    Ref<Object> window;  ///< A warehouse or recycler brings its own; the others take the controller's.
    Ref<GamePlayController> gamePlayController;
    Ref<Image> fill;
    Ref<SphereCollider> sphereCollider;

    Ref<Object> upgradeButton;
    float activationDistance = 5;  ///< Within which that button shows.
    Building_Scriptable* buildingScriptable = nullptr;
    Sprite storeIcon;

    void OpenUpgradePanel();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }

    Object* ChooseWindow() const;
    void Watch();
    Routine OpenZoneOncePlayerMoves();
    Routine ShowButtonWhileNear();

    bool started_ = false;
};

}  // namespace tide
