#pragma once

#include <cstddef>
#include <vector>

namespace tide {

/// Owns everything that lives for one run of the engine, so that a second launch in the same process starts clean.
/// Values are deleted in the reverse order of their making, after every object has been destroyed.
class StaticStore {
public:
    StaticStore();
    StaticStore(const StaticStore&) = delete;
    StaticStore& operator=(const StaticStore&) = delete;
    ~StaticStore();

    static StaticStore& Current();

    template <class T>
    T& Get() {
        static const std::size_t slot = NewSlot();
        if (void* value = Find(slot)) return *static_cast<T*>(value);
        T* value = new T();
        Keep(slot, value, [](void* kept) { delete static_cast<T*>(kept); });
        return *value;
    }

private:
    struct Entry {
        std::size_t slot;
        void (*destroy)(void*);
    };

    static std::size_t NewSlot();
    void* Find(std::size_t slot) const;
    void Keep(std::size_t slot, void* value, void (*destroy)(void*));

    std::vector<void*> values_;
    std::vector<Entry> made_;
};

/// The running engine's one `T`, made on first use. Engine services and the game's statics both live here.
template <class T>
T& Static() {
    return StaticStore::Current().Get<T>();
}

}  // namespace tide
