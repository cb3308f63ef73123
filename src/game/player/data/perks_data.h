#pragma once

#include <string>
#include <vector>

namespace tide {

class Fields;

enum class PerksType { harvester, attackStrength, defence, additionalHealth };

/// The `perksId` of each single perk that has an effect.
enum class Perk {
    FreeCraft = 0,
    FastRegrowth = 1,
    DoubleCraft = 2,
    HeavyBlows = 3,
    CriticalBlows = 4,
    Dodge = 6,
    LastStand = 8,
    HeartyMeals = 10,
    LifeLeech = 11,
};

/// A branch of the perk tree, raised with main points.
struct MainPerk {
    std::string name;
    int perksLevel = 0;
    std::string description;
    std::string localizationKeyName;
    std::string localizationKeyDescription;
    int perksId = 0;
    PerksType perksType = PerksType::harvester;

    void Describe(Fields& fields);
};

/// A single perk, unlocked with an additional point once its branch is high enough.
struct PerkData {
    std::string perkName;
    std::string description;
    bool avialable = false;
    bool unlocked = false;
    std::string localizationKeyName;
    std::string localizationKeyDescription;
    int perksId = 0;
    PerksType perksType = PerksType::harvester;
    int levelToUnlock = 0;

    void Describe(Fields& fields);
};

/// The perk tree and the unspent points.
struct Perks_Scriptable {
    int mainPerksPoint = 0;
    int additionalPerksPoints = 0;
    MainPerk harvester;
    MainPerk attackStrength;
    MainPerk defence;
    MainPerk additionalHealth;
    std::vector<PerkData> harvesterPerks;
    std::vector<PerkData> warriorsPerks;
    std::vector<PerkData> defencePerks;
    std::vector<PerkData> healthPerks;

    void Describe(Fields& fields);

    MainPerk& Branch(PerksType type);
    std::vector<PerkData>& PerksOf(PerksType type);
    /// Null when nothing has that identifier. Loading a save may move the single perks, so don't keep the pointer.
    PerkData* FindPerk(int id);
    MainPerk* FindBranch(int id);
};

}  // namespace tide
