/*
 * Lists the perk tree for storage and finds its parts by type or identifier. Each type has one
 * branch and one list of single perks, and Branch and PerksOf must pair them alike. A new type
 * needs a case in both, plus a place in Describe and in the two searches.
 */
#include "game/player/data/perks_data.h"

#include "engine/storage/fields.h"

namespace tide {
namespace {

constexpr Limits kCount{.min = 0, .max = 1'000'000};

}  // namespace

void MainPerk::Describe(Fields& fields) {
    fields("name", name);
    fields("perksLevel", perksLevel, kCount);
    fields("description", description);
    fields("localizationKeyName", localizationKeyName);
    fields("localizationKeyDescription", localizationKeyDescription);
    fields("perksId", perksId);
    fields("perksType", perksType);
}

void PerkData::Describe(Fields& fields) {
    fields("perkName", perkName);
    fields("description", description);
    fields("avialable", avialable);
    fields("unlocked", unlocked);
    fields("localizationKeyName", localizationKeyName);
    fields("localizationKeyDescription", localizationKeyDescription);
    fields("perksId", perksId);
    fields("perksType", perksType);
    fields("levelToUnlock", levelToUnlock);
}

void Perks_Scriptable::Describe(Fields& fields) {
    fields("mainPerksPoint", mainPerksPoint, kCount);
    fields("additionalPerksPoints", additionalPerksPoints, kCount);
    fields("harvester", harvester);
    fields("attackStrength", attackStrength);
    fields("defence", defence);
    fields("additionalHealth", additionalHealth);
    fields("harvesterPerks", harvesterPerks);
    fields("warriorsPerks", warriorsPerks);
    fields("defencePerks", defencePerks);
    fields("healthPerks", healthPerks);
}

// Always gives a valid reference: `harvester`, and any value without a case, falls to the default.
MainPerk& Perks_Scriptable::Branch(PerksType type) {
    switch (type) {
        case PerksType::attackStrength: return attackStrength;
        case PerksType::defence: return defence;
        case PerksType::additionalHealth: return additionalHealth;
        default: return harvester;
    }
}

std::vector<PerkData>& Perks_Scriptable::PerksOf(PerksType type) {
    switch (type) {
        case PerksType::attackStrength: return warriorsPerks;
        case PerksType::defence: return defencePerks;
        case PerksType::additionalHealth: return healthPerks;
        default: return harvesterPerks;
    }
}

// Walks the four lists in turn and gives the first match, so an identifier used twice finds only
// the earlier perk.
PerkData* Perks_Scriptable::FindPerk(int id) {
    for (std::vector<PerkData>* perks : {&harvesterPerks, &warriorsPerks, &defencePerks, &healthPerks}) {
        for (PerkData& perk : *perks) {
            if (perk.perksId == id) return &perk;
        }
    }
    return nullptr;
}

// Searches the branches alone, by their own `perksId`. The result points at a member of this
// object, not into a vector, so it stays valid as long as the object does.
MainPerk* Perks_Scriptable::FindBranch(int id) {
    for (MainPerk* branch : {&additionalHealth, &attackStrength, &harvester, &defence}) {
        if (branch->perksId == id) return branch;
    }
    return nullptr;
}

}  // namespace tide
