/*
 * Turns one enemy's clips into the state machine that enemies of every kind share. The clips are
 * moved into named states, with several variants spread over a float parameter, and the
 * transitions then link those states by trigger.
 */
#include "content/art/figures/enemy_machine.h"

#include <utility>

namespace tide {
namespace {

/// Spreads the clips evenly over the values that the rules draw from.
std::vector<StateMachine::Variant> Spread(std::vector<Clip> clips, float lowest, float highest) {
    std::vector<StateMachine::Variant> variants;
    for (Clip& clip : clips) {
        // `clips` keeps its size while its elements are moved out, and `variants` counts those
        // done. Three attacks over -0.5 to 5.5 land at 0.5, 2.5 and 4.5; a single one lands in the
        // middle, at 2.5. An empty list skips the loop, and with it the division.
        const float middle = (static_cast<float>(variants.size()) + 0.5f) / static_cast<float>(clips.size());
        variants.push_back({Lerp(lowest, highest, middle), std::move(clip)});
    }
    return variants;
}

}  // namespace

StateMachine EnemyMachine(EnemyClips clips) {
    // Has to come before the attacks are moved into the machine below.
    for (Clip& attack : clips.attacks) attack.Event(attack.Length(), "PunchingFalse");

    StateMachine machine;
    machine.Add("Idle", std::move(clips.idle));
    machine.Add("Walk", std::move(clips.walk));
    machine.Add("Run", std::move(clips.run));
    machine.Add("Attack", "PunchType", Spread(std::move(clips.attacks), -0.5f, 5.5f));
    machine.Add("Shoot", std::move(clips.shot));
    machine.Add("Hit", "HitType", Spread(std::move(clips.hits), -0.5f, 4.5f));
    machine.Add("Die", "DieType", Spread(std::move(clips.deaths), 0.1f, 1.1f)).Sheltered();

    machine.FromAny("Die").On("Die").Fade(0.05f);
    machine.FromAny("Hit").On("Hit").Restart().Fade(0.03f);
    // A bot that thinks again every frame must not cut its own flinch or blow short.
    for (const char* trigger : {"Melee", "Punch", "BossAttack"}) {
        machine.From({"Idle", "Walk", "Run", "Attack", "Shoot"}, "Attack").On(trigger).Restart().Fade(0.1f);
    }
    machine.From({"Idle", "Walk", "Run", "Shoot"}, "Shoot").On("Shoot").Restart().Fade(0.08f);
    machine.From({"Idle", "Walk", "Run", "Shoot"}, "Run").On("Run").Fade(0.15f);
    machine.From({"Idle", "Walk", "Run", "Shoot"}, "Walk").On("Walk").Fade(0.2f);
    // A second trigger for the same state, so the boss needs no walk of its own.
    machine.From({"Idle", "Walk", "Run", "Shoot"}, "Walk").On("BossWalk").Fade(0.2f);
    // "Shoot" is missing from this list: walking or running may cut a shot short, but "Idle" waits
    // until it has ended.
    machine.From({"Idle", "Walk", "Run"}, "Idle").On("Idle").Fade(0.2f);
    machine.From({"Attack", "Shoot", "Hit"}, "Idle").After().Fade(0.15f);
    return machine;
}

}  // namespace tide
