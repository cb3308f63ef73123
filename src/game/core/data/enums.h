#pragma once

// Saved files hold these as numbers: add members at the end, and never reorder them.

namespace tide {

enum class CraftItemType { Resource, GunWeapon, MeleeWeapon, Helmet, BodyArmor, Money, Ammo, Axe, PickAxe, Cannon };

/// But for `None`, each is also the name of an item.
enum class ResourceType {
    Iron,
    Wood,
    Gold,
    Ammo,
    Bomb,
    Money,
    Board,
    Sulfur,
    Charcoal,
    Steel,
    None,
    Apple,
    Ironplate,
    Steelplate,
    Bolt,
    Blueprint,
    Stone,
};

enum class ResourceCategory { Default, Resource, Armor, MeleeWeapon, GunWeapon, Material, Ammo, Food, WeaponPart };

enum class SlotType { Items, Armor, Helmet, GunWeapon, Melee, Axe, PickAxe };

enum class WeaponType { None, Bow, Rifle, Pistol, Cannon };

enum class Craftable { Craftable, NonCraftable };

/// The kind of a scene: `Base` is the home island and `World` an enemy island.
enum class CurrentScene { Base, World, Intro, LoadingScreen, Dungeon, SeaBattle };

}  // namespace tide
