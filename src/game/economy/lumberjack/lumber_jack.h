#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace tide {

class Animator;
class ItemScript;
class NavAgent;
class ResourceContainer;
class ResourceScript;

/// A worker who chops the nearest tree and carries his load to a container, until that is full.
class LumberJack : public Component {
public:
    enum class LumberJackState { Collecting, Throwing, GoingTo, Waiting };

    Ref<Animator> animator;
    Ref<NavAgent> navMeshAgent;
    Ref<ResourceContainer> resourceContainer;
    int maxCapacity = 0;    ///< His largest load.
    Prefab resourcePrefab;  ///< The log that he is seen to throw.

    std::vector<Ref<ResourceScript>> trees;
    Ref<ResourceScript> currentTree;
    int collectedResource = 0;  ///< His load: one for each chop.
    LumberJackState state = LumberJackState::Collecting;
    bool chopping = false;

    /// The chop animation's event.
    void ChopTheTree();

    void GoToTree(Vec3 treePos);
    void GoToContainer();
    void GoToWaiting();
    void StopNavmesh();
    void ChoppingTree();

private:
    void OnStart() override { Start(Work()); }
    void OnTriggerEnter(Collider& other) override;

    Routine Work();
    void Collect();
    void Wait();
    void CheckForWoods();
    bool HasArrived() const;
    void WalkTo(Vec3 destination);
    Routine ThrowingToContainer(int count);
    Routine ThrowResourceWithSpawn();
    Routine Swallow(Ref<ItemScript> drop);
};

}  // namespace tide
