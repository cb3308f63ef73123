/*
 * Gathers the objects that enemies may attack, judges whether they are valid targets, picks the
 * nearest and deals damage to it. Tags decide what an object is, and its component is looked up
 * only after that. An enemy combines `FindDefenders` and `FindNearest` with one of the two
 * predicates.
 */
#include "game/player/enemies/defenders.h"

#include "engine/scene/find.h"
#include "game/core/data/tags.h"
#include "game/player/army/army_man_script.h"
#include "game/player/character/player.h"

namespace tide {

std::vector<Object*> FindDefenders() {
    std::vector<Object*> defenders = FindAllWithTag(tags::kArmy);
    // Added last, so a soldier at exactly the same distance wins in `FindNearest`.
    if (Object* player = FindWithTag(tags::kPlayer)) defenders.push_back(player);
    return defenders;
}

bool IsStanding(const Object& defender) {
    const Player* player = defender.HasTag(tags::kPlayer) ? defender.Get<Player>() : nullptr;
    return !player || player->alive;
}

bool IsExposed(const Object& defender) {
    const Player* player = defender.HasTag(tags::kPlayer) ? defender.Get<Player>() : nullptr;
    return !player || (player->alive && !player->hided);
}

void HitDefender(Object& defender, int damage) {
    if (defender.HasTag(tags::kArmy)) {
        if (ArmyManScript* soldier = defender.Get<ArmyManScript>()) soldier->HitDamage(damage);
    } else if (defender.HasTag(tags::kPlayer)) {
        if (Player* player = defender.Get<Player>()) player->HitDamage(damage);
    }
}

Sighting FindNearest(const std::vector<Object*>& candidates, Vec3 from, float sqrRange,
                     const std::function<bool(const Object&)>& accept) {
    // The range serves as the first distance to beat, and is returned unchanged if nobody is
    // nearer.
    Sighting best{nullptr, sqrRange};
    for (Object* candidate : candidates) {
        const float sqrDistance = SqrDistance(candidate->Position(), from);
        if (sqrDistance >= best.sqrDistance) continue;
        // Narrowed before `accept` is asked. After a soldier at 25, a refused player at 9 leaves
        // the soldier as target but 9 as the distance.
        best.sqrDistance = sqrDistance;
        if (!accept || accept(*candidate)) best.target = candidate;
    }
    return best;
}

}  // namespace tide
