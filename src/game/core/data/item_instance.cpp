/*
 * Makes, copies, levels up and stores owned items. An item holds both a pointer to its definition
 * and that definition's id. The id is the lasting half: when the pointer is null,
 * EnsureBaseItemData finds the definition again from it. GainExperience does nothing without that
 * link, while AutoAssignItemModel first tries to restore it. Items made from a definition start at
 * level 1, and loot is a crafted item with some of its numbers rolled afterwards.
 */
#include "game/core/data/item_instance.h"

#include <algorithm>
#include <random>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/storage/fields.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"

namespace tide {
namespace {

// Requirements run 100, 110, 121, 133 and so on, each one rounded to a whole number before the
// next is derived from it.
constexpr int kFirstRequirement = 100;
constexpr float kRequirementGrowth = 1.1f;

constexpr int kLootMinDurability = 50;
constexpr int kLootMaxDamageBonus = 10;
constexpr int kLootMaxArmorBonus = 5;

/// Far beyond what play can reach, and small enough that sums of such numbers cannot overflow.
constexpr Limits kStatistic{-1e6, 1e6};
constexpr Limits kExperience{0, 1e9};

}  // namespace

std::string NewUniqueID() {
    // Not from the game's source, which would repeat the identifiers of an earlier run with the same seed.
    std::random_device device;
    // The mask keeps 16 bits, so one call fills exactly four hex digits.
    const auto next = [&device] { return device() & 0xFFFF; };
    // Two groups carry fixed marks of a random (version 4) UUID. The third is a literal 4 and 12
    // random bits, which is why next() is shifted by 4 to give three digits. The fourth keeps 14
    // random bits under 0x8000, so its first digit is 8, 9, a or b.
    return fmt::format("{:04x}{:04x}-{:04x}-4{:03x}-{:04x}-{:04x}{:04x}{:04x}", next(), next(), next(), next() >> 4,
                       next() >> 2 | 0x8000, next(), next(), next());
}

ItemInstance::ItemInstance(ItemData_Scriptable& definition)
    : uniqueID(NewUniqueID()),
      baseItemData(&definition),
      baseItemDataID(definition._ID),
      durability(definition.maxDurability),
      level(1),
      experienceToLevel(kFirstRequirement) {}

ItemPtr ItemInstance::CreateFromCraft(ItemData_Scriptable& definition) {
    return std::make_shared<ItemInstance>(definition);
}

// Weapons roll a damage bonus, helmets and body armour an armour bonus, and other kinds get
// neither. A definition that cannot be deleted keeps the full durability set by the constructor.
ItemPtr ItemInstance::CreateFromLoot(ItemData_Scriptable& definition) {
    ItemPtr item = CreateFromCraft(definition);
    const CraftItemType kind = definition.craftItemType;
    if (definition.canBeDeleted) item->durability = Random().Range(kLootMinDurability, definition.maxDurability);
    if (kind == CraftItemType::GunWeapon || kind == CraftItemType::MeleeWeapon) {
        item->damageBonus = Random().Range(0, kLootMaxDamageBonus + 1);
    }
    if (kind == CraftItemType::Helmet || kind == CraftItemType::BodyArmor) {
        item->armorBonus = Random().Range(0, kLootMaxArmorBonus + 1);
    }
    return item;
}

ItemPtr ItemInstance::Clone() const {
    ItemPtr copy = std::make_shared<ItemInstance>();
    // The copy needs an id of its own, or the two items could not be told apart by it.
    copy->uniqueID = NewUniqueID();
    copy->baseItemData = baseItemData;
    copy->baseItemDataID = baseItemDataID;
    copy->durability = durability;
    copy->damageBonus = damageBonus;
    copy->armorBonus = armorBonus;
    copy->level = level;
    // Set explicitly because a default item has a requirement of 0, with which the loop in
    // GainExperience would not end. Experience itself stays at the default 0.
    copy->experienceToLevel = kFirstRequirement;
    copy->isEquipped = isEquipped;
    return copy;
}

// One large gain can cross several levels. At level 1 with no experience, 250 pays 100 for level 2
// and 110 for level 3, leaving 40 towards the next requirement of 121.
void ItemInstance::GainExperience(int amount) {
    // Without a definition the amount is dropped, not kept for later, since the kind of bonus
    // depends on the definition.
    if (!baseItemData) return;
    experience += amount;
    while (experience >= experienceToLevel) {
        ++level;
        experience -= experienceToLevel;
        if (baseItemData->meleeweapon || baseItemData->gunweapon) ++damageBonus;
        if (baseItemData->armor) ++armorBonus;
        // Growth relies on a large enough starting value: 4 times 1.1 is 4.4, which rounds back to
        // 4.
        experienceToLevel = RoundToInt(static_cast<float>(experienceToLevel) * kRequirementGrowth);
        Log::Info("[ItemInstance] \"{0}\" достиг уровня {1}! damageBonus={2}, armorBonus={3}", baseItemData->itemName,
                  level, damageBonus, armorBonus);
    }
}

// An existing link is kept, so repeated calls are harmless. When the lookup fails the pointer
// stays null, and callers have to check it again.
void ItemInstance::EnsureBaseItemData(const GamePlayController& controller) {
    if (!baseItemData && controller.allItemsData) baseItemData = controller.allItemsData->GetItemByID(baseItemDataID);
    if (!baseItemData) Log::Warning("❌ EnsureBaseItemData: baseItemData is still null for ID: {}", baseItemDataID);
}

// Each failure logs a warning and leaves itemModel as it was.
void ItemInstance::AutoAssignItemModel(Object* weaponParent) {
    if (!weaponParent) return Log::Warning("❌ AutoAssignItemModel failed: weaponParent is null.");
    if (const auto* controller = GamePlayController::Find(); controller && !baseItemData) {
        EnsureBaseItemData(*controller);
    }
    if (!baseItemData) {
        return Log::Warning("❌ AutoAssignItemModel failed: baseItemData is still null after restoration attempt.");
    }
    const std::string& name = baseItemData->itemName;
    Object* model = weaponParent->FindChild(name);
    if (!model) return Log::Warning("❌ [ItemInstance] Model not found for: {} under {}", name, weaponParent->Name());
    itemModel = model;
    Log::Info("✅ [ItemInstance] Auto-assigned model: {} for {}", model->Name(), name);
}

// The same list serves reading and writing. The model is not part of it and has to be assigned
// again. After reading, an item with an id gets a requirement of at least 100, so a stored 7
// becomes 100, while an empty slot keeps its 0.
void ItemInstance::Describe(Fields& fields) {
    fields("uniqueID", uniqueID);
    fields("baseItemData", baseItemData);
    fields("baseItemDataID", baseItemDataID);
    fields("isNew", isNew);
    fields("durability", durability, kStatistic);
    fields("damageBonus", damageBonus, kStatistic);
    fields("armorBonus", armorBonus, kStatistic);
    fields("healthBonus", healthBonus, kStatistic);
    fields("level", level, kStatistic);
    fields("experience", experience, kExperience);
    fields("experienceToLevel", experienceToLevel, kExperience);
    fields("isEquipped", isEquipped);
    fields("accuracy", accuracy, {0, 100});
    fields("nextFireTime", nextFireTime);
    // A small requirement would never grow, and levelling up would then never end.
    if (fields.IsReading() && !baseItemDataID.empty())
        experienceToLevel = std::max(experienceToLevel, kFirstRequirement);
}

}  // namespace tide
