#pragma once

#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/material.h"
#include "engine/scene/prefab.h"
#include "engine/ui/floating_text.h"
#include "game/player/data/current_weapon.h"
#include "game/player/data/stat_raises.h"

namespace tide {

class AimConstraint;
class Animator;
class EnemyScript;
class BatteryShop;
class FeedbackPlayer;
class FloatingJoystick;
class GamePlayController;
class ItemGenerator;
class ItemScript;
class NavAgent;
class PlayerCombat;
class ResourceContainer;
class ResourceScript;
class SkinnedMeshRenderer;
class Slider;
class Text;
struct ItemInstance;
using ItemPtr = std::shared_ptr<ItemInstance>;

/// The hero: what he wears, his health and statistics, and what he does in the zones that he steps into.
/// Walking, fighting and gathering belong to `PlayerCombat`, on the same object.
class Player : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<PlayerCombat> playerCombat;
    Ref<Object> parent;  ///< The hero's root, which is what scenes place and hide.
    Ref<NavAgent> navMeshAgent;
    Ref<Animator> animator;
    Ref<AimConstraint> rig;
    Ref<FloatingJoystick> floatingJoystick;

    ItemPtr equippedGun;  ///< Or a bow.
    ItemPtr equippedMeleeWeapon, equippedArmor, equippedAxe, equippedPickAxe;
    /// Each holds a model for every item of its kind, named like the item.
    Ref<Object> meleeWeaponsParent, axeParent, pickAxeParent, gunWeaponsParent, bowsParent, armorParent;
    std::vector<Ref<SkinnedMeshRenderer>> armorsSkins;
    Ref<SkinnedMeshRenderer> bodyRenderer;
    Ref<SkinnedMeshRenderer> currentArmorGo;  ///< Takes the three materials.
    Material defaultMaterial, hitMaterial, hidedMaterial;
    Ref<Object> grass;  ///< Optional scenery at his feet, which the inventory window can hide.
    Tools tools;
    CurrentWeapon weaponGo;
    Event<ItemPtr> OnGunEquipped, OnMeleeEquipped;
    Event<> OnNoWeaponEquipped;

    bool alive = false;
    bool hided = false;  ///< Enemies overlook a hidden player.
    bool hitted = false;
    float maxHealth = 0, currentHealth = 0;
    float speed = 0;          ///< Units per second.
    float rotationSpeed = 0;  ///< How briskly he turns to face an enemy.
    int currentDefence = 0, currentAttack = 0, currentGunAttack = 0;
    StatRaises cardRaises;
    int lastStandRaise = 0;    ///< Added to his defence by Last Stand. Computing his defence afresh clears it.
    Ref<Object> closestEnemy;  ///< What a bomb is thrown at, and what the second beat of a swing strikes.
    Prefab bomb;

    bool onZone = false;  ///< Stands where goods may change hands.
    bool taking = false;  ///< An exchange is under way, and no other may start.
    bool moneyTaking = false;
    bool onStore = false, windowOpened = false;
    bool changingScene = false;
    Ref<ResourceScript> currentResource;
    Ref<Object> currentStoreWindow;
    std::vector<Ref<Object>> itemHandleTransfroms;  ///< Pickups fly into the first.
    Ref<Object> moneyTakingPosition;                ///< Where exchanged goods leave from and arrive.
    std::vector<Prefab> resourcePrefabs;            ///< Their flying models, by exact name.

    Ref<Object> healthSlider;  ///< The bar over his head, shown while enemies are near.
    Ref<Slider> healthBar;
    Ref<Text> healthText;
    Ref<Object> enemyIsNear;
    std::vector<Ref<Object>> perks;  ///< The icons that tell of a perk at work, found by name.
    Prefab meleeAttackEffect;
    Ref<ParticleEffect> levelUp, experienceGain, healthFilled, hiddenParticle;
    Ref<FeedbackPlayer> hitFeedBacks, scaleShake;
    FloatingText damageNumber, healthNumber, criticalDamage, dodgeAttack, collectedResources, levelUpPopUp;

    void EquipMeleeWeapon(ItemPtr item);
    void EquipAxe(ItemPtr item);
    void EquipPickAxe(ItemPtr item);
    void EquipGun(ItemPtr item);
    void EquipBow(ItemPtr item);
    void EquipArmor(ItemPtr item);
    /// Takes the item out of its slot and out of his hand. False when he does not wear it.
    bool Unequip(const ItemInstance& item);
    bool HasEquippedMelee() const;
    bool HasEquippedGun() const;
    bool HasEquippedArmor() const;
    bool HasEquippedAxe() const;
    bool HasEquippedPickAxe() const;
    void SwitchArmorSkin(std::string_view armorName);
    void DisableAllItemModels();
    void DisableAllWeapons() { DisableAllItemModels(); }
    /// Puts away whatever he holds, and takes up this.
    void Hold(const ItemPtr& item);
    void HideAllTools();
    /// Asks among the counted goods, not among the items that he can wear.
    bool AxeIsAvialable() const { return GetResourceCount("Axe") > 0; }
    int GetCurrentAmmoCount() const;
    /// The resource that the worn gun fires; empty, with a warning where one is due, when there is none.
    std::string GetAmmoName() const;
    void NotifyGunEquipped(ItemPtr item) { OnGunEquipped.Raise(std::move(item)); }
    void NotifyMeleeEquipped(ItemPtr item) { OnMeleeEquipped.Raise(std::move(item)); }
    void NotifyNoWeaponEquipped() { OnNoWeaponEquipped.Raise(); }

    /// Revives him, gives him control, and computes his statistics afresh.
    void SetProperties();
    /// Also heals him fully.
    void SetPlayerStats();
    void ShowHealthBar();
    /// Without control, the joystick does not move him.
    bool control() const { return control_; }
    void SetControl(bool control, std::source_location caller = std::source_location::current());
    void HitDamage(int damage);
    /// Adds health up to the maximum, and shows the number.
    void Heal(int amount);
    void AddHealthByFood(std::string_view resource, int value);
    void ThrowTheBomb();
    /// Empties a container whose goods have been credited, and flies a few packs of them to his hand.
    void CollectWareHouse(ResourceContainer& resourceContainer, Object& gameObject);

    // None of these three saves.
    int GetResourceCount(std::string_view resourceName) const;
    void AddToResourceCount(std::string_view resourceName, int valueToAdd);
    void RemoveFromResourceCount(std::string_view resourceName, int valueToRemove);

    // Events of his animations.
    void MeleeAttack();
    void ChopTheTree();
    void SwooshSound();
    void FootStepSound();
    void ChopSound();

    /// Puts him there without a walk.
    void PlaceAt(Vec3 position);
    bool IsStanding() const;
    /// Where his numbers pop up.
    Vec3 PopupPosition() const;
    static Object* GetObjectFromList(const std::vector<Ref<Object>>& list, std::string_view name);
    /// Empty when there is none of that name.
    static Prefab GetObjectFromList(const std::vector<Prefab>& list, std::string_view name);
    static void ResetAllAnimatorTriggers(Animator* animator);
    void ShowPerkIcon(std::string_view name, bool shown = true);
    Routine ShowEnemyNearTitle();
    Routine MoveToDestination(Vec3 destination);
    /// Offers the trip to "World", "Dungeon" or "Base".
    Routine GoToWorldOrScene(std::string sceneType);
    /// Flies a new copy of `prefab` from one point to another.
    Routine CreateStack(Prefab prefab, Ref<Object> from, Ref<Object> to);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool Dodges();
    void Die();
    Routine MarkHit();
    Routine FlashHit();
    void RefreshMaterial();
    void Strike(Object& target, int damage);
    int RollCritical(const EnemyScript& enemy, int damage);

    void EnterPortal(Object& portal);
    void LeavePortal(Object& portal);
    void MeetBoss(Object& trigger);
    void ApproachTower(Object& zone);
    void SetHidden(bool hidden);
    void VisitStore(Object& zone);
    Routine OpenStoreWindow(Ref<Object> zone);

    void VisitGenerator(Object& zone);
    void VisitReceiver(Object& zone);
    void VisitMoneyHolder(Object& zone);
    Routine TakeFromStation(Ref<ItemGenerator> station);
    Routine FeedStation(Ref<ItemGenerator> station);
    Routine TakeMoney(Ref<BatteryShop> shop);
    Routine TransformingMoney(Ref<Object> bundle);
    Routine SellTutorialWood(Ref<Object> store);
    Routine FlyPacks(Ref<ResourceContainer> container, Ref<Object> from);
    Routine CollectResourceWithSpawn(Ref<Object> collectable);

    void GatherAt(Object& zone);
    Routine TurnTo(Vec3 point);

    void PickUpLoot(Object& drop);
    void PickUpOrb(Object& orb);
    void PickUpTool(Object& drop);
    Routine CollectResource(Ref<ItemScript> drop);
    Routine CollectExperience(Ref<ItemScript> orb);
    void CreditLoot(const std::string& itemName, int count);

    bool control_ = false;
    RoutineHandle turning_;
};

}  // namespace tide
