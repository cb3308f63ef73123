/*
 * Defines the records of buildings and bridges that are paid for in several goods, with an amount
 * needed and an amount spent for each. Both kinds share one amount range and sit in a wrapper that
 * stores its list under a single key.
 */
#pragma once

// The records of the older kind of buy zone.

#include <string>
#include <vector>

#include "engine/storage/fields.h"

namespace tide {

// Applies to the needed and spent amounts of both records, so a change here moves the range of all
// of them.
inline constexpr Limits kLegacyAmount{0, 1e6};

struct Building {
    std::string buildingID;
    std::string buildingName;
    int ironNeedToUnlock = 0, woodNeedToUnlock = 0, boardNeedToUnlock = 0, moneyNeedToUnlock = 0;
    int ironSpent = 0, woodSpent = 0, boardSpent = 0, moneySpent = 0;
    bool isActive = false;  ///< Bought.

    // The strings are the stored keys; a member can be renamed freely as long as its string stays
    // the same.
    void Describe(Fields& fields) {
        fields("buildingID", buildingID);
        fields("buildingName", buildingName);
        fields("ironNeedToUnlock", ironNeedToUnlock, kLegacyAmount);
        fields("woodNeedToUnlock", woodNeedToUnlock, kLegacyAmount);
        fields("boardNeedToUnlock", boardNeedToUnlock, kLegacyAmount);
        fields("moneyNeedToUnlock", moneyNeedToUnlock, kLegacyAmount);
        fields("ironSpent", ironSpent, kLegacyAmount);
        fields("woodSpent", woodSpent, kLegacyAmount);
        fields("boardSpent", boardSpent, kLegacyAmount);
        fields("moneySpent", moneySpent, kLegacyAmount);
        fields("isActive", isActive);
    }
};

struct BoughtBuildings {
    std::vector<Building> buildings;

    void Describe(Fields& fields) { fields("buildings", buildings); }
};

struct Bridge {
    // A number here, while a Building is identified by a string, so the two kinds of id cannot be
    // compared directly.
    int buildingID = 0;
    int ironNeedToUnlock = 0, woodNeedToUnlock = 0;
    int ironSpent = 0, woodSpent = 0;
    bool isActive = false;  ///< Bought.

    void Describe(Fields& fields) {
        fields("buildingID", buildingID);
        fields("ironNeedToUnlock", ironNeedToUnlock, kLegacyAmount);
        fields("woodNeedToUnlock", woodNeedToUnlock, kLegacyAmount);
        fields("ironSpent", ironSpent, kLegacyAmount);
        fields("woodSpent", woodSpent, kLegacyAmount);
        fields("isActive", isActive);
    }
};

struct BridgesData {
    std::vector<Bridge> buildings;

    // The key is the same as in BoughtBuildings although the entries are bridges, so the key alone
    // does not tell the two kinds of file apart.
    void Describe(Fields& fields) { fields("buildings", buildings); }
};

}  // namespace tide
