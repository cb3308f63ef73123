/*
 * Builds a bare combat scene on the headless engine: a walkable floor, the game controller, and a
 * hero whose own attacks are switched off. The constructor does the whole setup. Tests then use
 * `Add` to place enemies, run frames, and read the outcome from `kills`, `Wounds` and
 * `Experience`. Access to the hero goes through `GamePlayController::Find()`, so those helpers
 * work only while the controller is in the scene.
 */
#pragma once

#include <string>
#include <vector>

#include "content/prefabs/combat/enemies.h"
#include "content/prefabs/controller/controller.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/progression/experience_controller.h"
#include "game/quests/chain/quest_events.h"
#include "tests/support/test_engine.h"

namespace tide {

/// The real controller on a bare floor, with a hero at the origin who does not fight back.
class Arena : public TestEngine {
public:
    static constexpr float kHeroHealth = 1000;

    std::vector<std::string> kills;

    Arena() {
        {
            const Wiring wiring;
            Object& floor = Object::Create("Floor");
            floor.SetTag(tags::kGround);
            floor.SetLayer(layers::kGround);
            // One unit thick and centred half a unit down, so the top lies at height 0, where the
            // hero stands.
            floor.Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
            floor.Add<NavSurface>();
            PlaceGameController();
        }
        // The lines below reach through the controller to the hero's parts and overwrite his
        // health, so the scene gets its first frames before them.
        RunFrames(2);
        Hero().playerCombat->SetEnabled(false);
        Hero().currentHealth = Hero().maxHealth = kHeroHealth;
        Hero().currentDefence = 0;
        MoveHero({});
        // Ids are kept in the order of the kills, and repeated ones stay, so the length is the
        // number of kills.
        QuestEvents::OnEnemyKilled().Subscribe(
            this, [this](const std::string& id, const std::string&) { kills.push_back(id); });
    }

    GamePlayController* operator->() const { return GamePlayController::Find(); }
    Player& Hero() const { return *(*this)->player; }
    void MoveHero(Vec3 position) const { Hero().navMeshAgent->Warp(position); }
    // Measured from the full 1000, so a hero at 940 has 60 wounds, and healing lowers the figure.
    float Wounds() const { return kHeroHealth - Hero().currentHealth; }
    int Experience() const { return (*this)->experienceController->experienceData.currentExperience; }

    /// Places a prefab, lets it start, and answers its `T`.
    template <class T>
    T& Add(const Prefab& prefab, Vec3 position, float heading = 0) {
        // The prefab must hold a `T`, since the result is dereferenced unchecked.
        T& part = *Place(prefab, position, heading).GetInChildren<T>();
        RunFrames();
        return part;
    }
    EnemyScript& Add(Foe foe, Vec3 position, FoeOptions options = {}) {
        return Add<EnemyScript>(EnemyPrefab(foe, std::move(options)), position);
    }
};

/// Loot that only marks that it was dropped.
inline Prefab Token() {
    return {"Token", [](Object&) {}};
}
// Counts by the name that a placed `Token` carries, so a change to the prefab's name must be made
// here too.
inline std::size_t Tokens() {
    return FindAllNamed("Token(Clone)").size();
}

}  // namespace tide
