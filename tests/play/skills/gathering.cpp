/*
 * Fills the hero's stock by walking him to resource nodes and to the drops they leave. Gather
 * stays with one node until it is spent, sweeps up the drops around it and then chooses the next.
 * Nodes and drops alike are chosen by NearestReachable, which compares walking distances, and
 * approached until the hero is near enough for the game to do the rest.
 */
#include "tests/play/skills/gathering.h"

#include <limits>

#include <fmt/format.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/find.h"
#include "engine/storage/enum_names.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/resources_data.h"
#include "game/economy/nodes/resource_script.h"
#include "game/economy/pickups/item_script.h"
#include "game/economy/pickups/pickup_item.h"
#include "game/player/character/player.h"
#include "tests/play/autoplayer.h"

namespace tide {
namespace {

/// From this near, the hero is inside the zone of any node, and draws in any drop.
constexpr float kWorkingDistance = 1.6f;

/// Of those that the hero can walk up to, the one with the shortest way; null when there is none.
Object* NearestReachable(const Autoplayer& player, const std::vector<Object*>& candidates) {
    Object* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (Object* candidate : candidates) {
        const NavPath path = NavMesh::FindPath(player.Hero().Position(), candidate->Position());
        // A path may end short of its goal, for instance when a node blocks its own centre. An end
        // 1.2 units away will do, one 2 units away will not.
        if (path.corners.empty() || Length(Flat(path.corners.back() - candidate->Position())) > kWorkingDistance)
            continue;
        if (path.Length() >= shortest) continue;
        shortest = path.Length();
        nearest = candidate;
    }
    return nearest;
}

std::vector<Object*> RipeNodes(ResourceType kind) {
    std::vector<Object*> nodes;
    for (ResourceScript* node : FindAll<ResourceScript>()) {
        if (node->resourceType == kind && node->CanCollect()) nodes.push_back(&node->object());
    }
    return nodes;
}

std::vector<Object*> DropsNear(Vec3 place, float range) {
    std::vector<Object*> drops;
    for (PickupItem* pickup : FindAll<PickupItem>()) drops.push_back(&pickup->object());
    for (ItemScript* loot : FindAll<ItemScript>()) drops.push_back(&loot->object());
    // Uses the full distance, height included, unlike the flat one in NearestReachable.
    std::erase_if(drops, [&](const Object* drop) { return Distance(drop->Position(), place) > range; });
    return drops;
}

/// Plays one frame of walking up to `target`, or of standing beside it.
void Approach(Autoplayer& player, const Object& target, float distance) {
    if (player.DistanceTo(target.Position()) > distance) return player.StepToward(target.Position());
    player.LiftFinger();
}

}  // namespace

// Takes the resource by name; callers with a ResourceType convert it with EnumName, so the two
// spellings must agree.
int Owned(std::string_view resource) {
    return GamePlayController::Find()->resourcesData->GetResourceAmount(resource);
}

void Gather(Autoplayer& player, ResourceType kind, int total, float timeout) {
    const std::string_view name = EnumName(kind);
    Ref<ResourceScript> node;
    const auto work = [&] {
        // The extra 0.05 lets him count as arrived even where the path ends exactly at the working
        // distance.
        if (node && node->CanCollect()) return Approach(player, node->object(), kWorkingDistance + 0.05f);
        // Runs once for each spent node: the exchange forgets the node and tells whether there was
        // one, so the next frame goes on to choose another.
        if (std::exchange(node, nullptr)) return CollectDrops(player, 5);
        if (Object* next = NearestReachable(player, RipeNodes(kind))) {
            node = next->Get<ResourceScript>();
        } else {
            player.Wait(0.5f);
        }
    };
    // Stock he already has counts: with 30 in hand and a total of 50, he gathers 20 more.
    player.KeepOn(
        fmt::format("having {} {}", total, name), [&] { return Owned(name) >= total; }, work, timeout);
}

void CollectDrops(Autoplayer& player, float range) {
    // The range is measured from this fixed point, so a trail of drops cannot lead him further and
    // further away.
    const Vec3 start = player.Hero().Position();
    while (const Ref<Object> drop = NearestReachable(player, DropsNear(start, range))) {
        // One that is still in the air may yet land where nobody can walk.
        const double giveUpAt = player.SecondsPlayed() + 3 + player.DistanceTo(drop->Position());
        // The Ref turns null when the drop is picked up. Otherwise he gives up after three seconds
        // plus one for each unit of distance: nine seconds for a drop six units away.
        const auto isOver = [&] { return !drop || player.SecondsPlayed() > giveUpAt; };
        player.KeepOn("picking up " + drop->Name(), isOver, [&] { Approach(player, *drop, kWorkingDistance); });
        // Must precede the check below, which would blame the drop for a hero who died on the way.
        if (!GamePlayController::Find()->player->alive) return;
        // A drop that outlasts its time is accepted only if no path leads to it; the next search
        // then skips it, and the loop can end.
        player.Expect(!drop || !NearestReachable(player, {drop}), "a drop that can be reached is picked up");
    }
}

}  // namespace tide
