#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/prefab.h"

namespace tide {

/// Ready-made models of the goods that fly between the hero and the island's works, many times a second.
/// Names are those of the prefabs, in any letter case.
class StackPool : public Component {
public:
    static constexpr int kPoolSize = 10;

    /// The run's one pool, on an object of its own that outlives scenes.
    static StackPool& Shared();

    /// Makes `kPoolSize` models of each prefab whose name is new.
    void Stock(const std::vector<Prefab>& prefabs);
    const Prefab* FindPrefab(std::string_view name) const;
    /// An active model, made anew when all are in the air; null for an unknown name.
    Object* Take(std::string_view name);
    void Return(std::string_view name, Object* model);

private:
    struct Shelf {
        Prefab prefab;
        std::deque<Ref<Object>> spares;
    };

    std::map<std::string, Shelf> shelves_;
};

}  // namespace tide
