/*
 * Keeps inactive models on shelves keyed by lowercase prefab name. Stock fills a shelf, Take hands
 * out a model and switches it on, and Return switches it off and puts it back. A model in use is
 * not on its shelf, so the borrower has to return it.
 */
#include "game/player/character/stack_pool.h"

#include "engine/core/statics.h"
#include "engine/core/text.h"

namespace tide {

StackPool& StackPool::Shared() {
    Ref<StackPool>& pool = Static<Ref<StackPool>>();
    // Also true if the earlier pool was destroyed; a new one then starts with empty shelves.
    if (!pool) {
        Object& poolRoot = Object::Create("[PoolRoot]");
        poolRoot.KeepAcrossScenes();
        pool = poolRoot.Add<StackPool>();
    }
    return *pool;
}

void StackPool::Stock(const std::vector<Prefab>& prefabs) {
    for (const Prefab& prefab : prefabs) {
        // A known name is skipped, so stocking the same list twice adds no models.
        if (!shelves_.try_emplace(ToLower(prefab.name), Shelf{prefab}).second) continue;
        for (int count = 0; count < kPoolSize; ++count) Return(prefab.name, &Instantiate(prefab, object()));
    }
}

const Prefab* StackPool::FindPrefab(std::string_view name) const {
    const auto shelf = shelves_.find(ToLower(name));
    return shelf == shelves_.end() ? nullptr : &shelf->second.prefab;
}

Object* StackPool::Take(std::string_view name) {
    const auto shelf = shelves_.find(ToLower(name));
    if (shelf == shelves_.end()) return nullptr;
    auto& [prefab, spares] = shelf->second;
    // Spares destroyed elsewhere leave empty references, which must not be handed out.
    std::erase_if(spares, [](const Ref<Object>& spare) { return !spare; });
    if (spares.empty()) return &Instantiate(prefab, object());

    Object* model = spares.front();
    spares.pop_front();
    model->SetActive(true);
    return model;
}

void StackPool::Return(std::string_view name, Object* model) {
    if (!model) return;
    const auto shelf = shelves_.find(ToLower(name));
    if (shelf == shelves_.end()) return Destroy(model);
    model->SetActive(false);
    // There is no upper limit: if 12 models were out at once, the shelf holds 12 after they
    // return.
    shelf->second.spares.push_back(model);
}

}  // namespace tide
