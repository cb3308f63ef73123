/*
 * Plays the game at random to reach states that a written scenario would not. Act draws one number
 * and makes one move with it, then counts trips and deaths and checks that loading comes to an
 * end. ComeToItsSenses turns from chance to purpose: it gets out of windows and walks the hero
 * home. Both act through the Autoplayer, whose Stuck exception ends the run from wherever it is
 * thrown.
 */
#include "tests/play/monkey/monkey.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/interface.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/player/character/player.h"
#include "game/player/zones/portal_script.h"
#include "game/quests/guidance/mission_pointer_ui.h"
#include "tests/play/autoplayer.h"

namespace tide {
namespace {

/// A tag that is here more than once is the likelier for it.
constexpr std::string_view kPlaceTags[] = {
    tags::kPortal,   tags::kPortal,    tags::kPortal,        tags::kStore,        tags::kStore,
    tags::kPortal,   tags::kPortal,    tags::kEnemy,         tags::kEnemy,        tags::kEnemy,
    tags::kBuyZone,  tags::kProcessor, tags::kItemGenerator, tags::kItemReciever, tags::kMoneyHolder,
    tags::kTower,    tags::kHideable,  tags::kTree,          tags::kFruitTree,    tags::kMine,
    tags::kResource, tags::kWeapon,    tags::kExperience,    tags::kDestroyable,  tags::kResourceContainer};

/// Parts of the names of the buttons that close a window or take what it offers, in order of liking.
constexpr std::string_view kWaysOut[] = {"Claim", "Ok",   "Continue", "GoToBase", "Cancel",  "Close",
                                         "Done",  "Back", "Save",     "Collect",  "SailHome"};

// In game seconds, the most that one walk of Visit may take; CourtDeath allows twice as long.
constexpr float kLongestWalk = 20;
// In game seconds, the limit for a loading window in Act and for the whole way home in
// ComeToItsSenses.
constexpr float kPatience = 120;

/// Null in the intro.
Player* Hero() {
    const GamePlayController* game = GamePlayController::Find();
    return game && game->player && game->player->object().IsActive() ? game->player.Get() : nullptr;
}

bool IsHome() {
    return Scenes::Active().name == "GameScene";
}

bool IsLoading() {
    const GamePlayController* game = GamePlayController::Find();
    // Having no controller counts as loading, so code that runs after this returned false can rely
    // on one being there.
    return !game || game->scenesController->loadingScreen->object().IsActive();
}

Vec2 MiddleOf(const Object& element) {
    // The object must have an Element. Those that CanTap accepts or FindShown returns do.
    return element.Get<Element>()->VisibleScreenRect().Center();
}

}  // namespace

bool IsAtSea() {
    // Judged by the lack of an active hero, so it also holds in the intro and while there is no
    // controller.
    return !Hero();
}

bool Monkey::CanSteer() const {
    const auto isJoystickAt = [](float height) {
        return dynamic_cast<FloatingJoystick*>(Interface::HandlerAt(Input::ScreenSize() * Vec2(0.5f, height)));
    };
    // These are the first two spots where the Autoplayer puts its thumb. A joystick free only at
    // the others counts as out of reach here.
    return isJoystickAt(0.25f) || isJoystickAt(0.4f);
}

std::vector<Object*> Monkey::ReachableButtons() const {
    std::vector<Object*> buttons;
    for (const Button* button : FindAll<Button>()) {
        if (player_.CanTap(button->object())) buttons.push_back(&button->object());
    }
    return buttons;
}

Vec2 Monkey::AnyPixel() {
    // Drawn in a statement of its own because C++ leaves the order of evaluating arguments open,
    // and one seed has to give the same pixel everywhere.
    const float across = random_.Value();
    return Input::ScreenSize() * Vec2(across, random_.Value());
}

void Monkey::Act() {
    // The limits add up: with a hero who can be steered, 0.4% relaunch, 1.6% meddle, 6% tap
    // blindly, 6% wait, 21% tap a button, 7% seek death, 8% wander and 50% visit a place. Without
    // a joystick, whatever is left above 0.14 taps a button; at sea, whatever is left above 0.35
    // wanders.
    const float roll = random_.Value();
    if (roll < 0.004f) {
        Relaunch();
    } else if (roll < 0.02f) {
        Meddle();
    } else if (roll < 0.08f) {
        player_.TapAt(AnyPixel());
    } else if (roll < 0.14f) {
        player_.Wait(random_.Range(0.0f, 4.0f));
    } else if (!CanSteer() || roll < 0.35f) {
        TapSomething();
    } else if (roll < 0.42f && !IsAtSea()) {
        CourtDeath();
    } else if (roll < 0.5f || IsAtSea()) {
        Wander();
    } else {
        Visit();
    }
    KeepCount();
    // Otherwise the next relaunch would hide a load that never ends.
    if (!IsLoading()) lastSeenLoaded_ = player_.SecondsPlayed();
    // Until a loaded game has been seen once, the limit is counted from now and cannot be passed.
    // If it was last seen at 300 s, the check fails from 420 s on. The update above comes first,
    // so a long move that ends in a loaded game passes.
    player_.Expect(player_.SecondsPlayed() < lastSeenLoaded_.value_or(player_.SecondsPlayed()) + kPatience,
                   "the loading window to close");
}

void Monkey::TapSomething() {
    player_.LiftFinger();
    // Painting needs no screen, and reads much that nothing else does.
    if (random_.Chance(0.1f)) Interface::Paint();
    if (random_.Chance(0.06f)) {
        const Vec2 from = AnyPixel();
        return player_.Drag(from, AnyPixel());
    }

    std::vector<Button*> buttons = FindAll<Button>();
    random_.Shuffle(buttons);
    // Chance alone would seldom get to the button at the end of a chain of windows.
    if (random_.Chance(0.5f)) {
        // Puts the least tapped names first. The sort is stable, so buttons with equal counts keep
        // their shuffled order. Buttons that share a name share a count.
        std::ranges::stable_sort(buttons, {}, [this](Button* button) { return timesTapped_[button->object().Name()]; });
    }
    const auto found =
        std::ranges::find_if(buttons, [this](Button* button) { return player_.CanTap(button->object()); });
    if (found == buttons.end()) return player_.Wait(0.3f);
    // Taken before the tap, as the first press may close the window and destroy its button; the
    // presses below use the pixel alone.
    const Vec2 pixel = MiddleOf((*found)->object());
    Log::Info("The monkey taps {}", (*found)->object().Name());
    ++taps_;
    ++timesTapped_[(*found)->object().Name()];
    if (random_.Chance(0.85f)) return player_.TapAt(pixel);

    // Faster than any window can answer.
    for (int times = random_.Range(2, 5); times > 0; --times) {
        // Sent past Touch, with no frame between press and release. The finger was lifted at the
        // top, so the player's record of it as up stays true.
        player_.Device().Send({InputEvent::Kind::PointerDown, pixel});
        player_.Device().Send({InputEvent::Kind::PointerUp, pixel});
        player_.RunFrames(2);
    }
}

void Monkey::Wander() {
    // Reaches up to one and a half joystick radii, so that some pushes go past the rim.
    const Vec2 stick = random_.InsideUnitCircle() * 1.5f;
    const double until = player_.SecondsPlayed() + random_.Range(0.1f, IsAtSea() ? 8.0f : 3.0f);
    while (player_.SecondsPlayed() < until && player_.Push(stick)) continue;
}

// Draws a tag up to 20 times, as many have no object in the current scene, and gives null if none
// had.
Object* Monkey::PickPlace() {
    for (int tries = 0; tries < 20; ++tries) {
        const std::vector<Object*> places = FindAllWithTag(random_.Pick(kPlaceTags));
        if (!places.empty()) return random_.Pick(places);
    }
    return nullptr;
}

void Monkey::Visit() {
    // The place may be destroyed while the hero walks, which canWalk checks before each step.
    const Ref<Object> place = PickPlace();
    if (!place) return Wander();
    // Asked again at each step, so an enemy is followed as it moves.
    const auto spot = [&place] {
        if (const auto* portal = place->Get<PortalScript>()) return portal->enterPoint->Position();
        const auto* zone = place->Get<Collider>();
        return zone ? zone->WorldBounds().Center() : place->Position();
    };
    // Needs an active hero. Act comes here only when not at sea, and ComeToItsSenses only once the
    // hero is free.
    const NavPath way = NavMesh::FindPath(Hero()->object().Position(), spot());
    // Enemies are approached even without a complete path; other places that cannot be fully
    // reached are tried in 15% of cases.
    const bool isWorthIt = way.status == PathStatus::Complete || place->HasTag(tags::kEnemy) || random_.Chance(0.15f);
    if (way.corners.empty() || !isWorthIt) return player_.RunFrames();
    Log::Info("The monkey walks to {}", place->Name());

    // Allows for the length of the path: 30 units give 1 + 30 / 3 = 11 s, and from 57 units on the
    // cap of 20 s holds.
    const double until = player_.SecondsPlayed() + std::min(kLongestWalk, 1 + way.Length() / 3);
    // A time scale of 0 means that the game stands still, and walking on would just use up the
    // time.
    const auto canWalk = [&] { return place && Hero() && Hero()->alive && Time::Scale() > 0; };
    while (canWalk() && player_.SecondsPlayed() < until && player_.DistanceTo(way.corners.back()) > 0.4f) {
        player_.StepToward(spot());
    }
    player_.Wait(random_.Range(0.2f, 5.0f));
    // What stands open at a portal covers little of the screen, and would seldom be tapped otherwise.
    for (std::string_view trip : {"GoToSea", "GoToWorld", "GoToDungeon"}) {
        const std::vector<Object*> offered = player_.FindShown(trip);
        if (!offered.empty() && random_.Chance(0.4f)) return player_.TapAt(MiddleOf(*offered.front()));
    }
}

void Monkey::CourtDeath() {
    const Ref<Object> spikes = IsHome() ? nullptr : FindNamed("SpikeTrap");
    if (!spikes) return Wander();
    // Twice 20 s, for the way to the spikes and for standing on them until the hero dies.
    const double until = player_.SecondsPlayed() + 2 * kLongestWalk;
    while (spikes && Hero() && Hero()->alive && player_.SecondsPlayed() < until) {
        player_.DistanceTo(spikes->Position()) > 0.4f ? player_.StepToward(spikes->Position()) : player_.Wait(0.5f);
    }
}

/// Half of the time as after a kill: what quitting saves is undone.
void Monkey::Relaunch() {
    namespace fs = std::filesystem;
    const bool killed = random_.Chance(0.5f);
    Log::Info("The monkey {} the game", killed ? "kills" : "quits");
    const fs::path saves = player_.DataFolder() / "Saves";
    const TempFolder lastSaved;
    // Copied before Quit, which may write to the saves.
    if (killed) fs::copy(saves, lastSaved.Path(), fs::copy_options::recursive);
    player_.Quit();
    if (killed) {
        // Files first written by quitting must go too. Besides, fs::copy without an overwrite
        // option fails on files that exist.
        fs::remove_all(saves);
        fs::copy(lastSaved.Path(), saves, fs::copy_options::recursive);
    }
    // 1500 minutes are 25 hours, enough to be sure of a new day; otherwise a single minute passes.
    player_.Device().GetClock().SkipDate(std::chrono::minutes(random_.Chance(0.3f) ? 1500 : 1));
    player_.Launch();
    ++relaunches_;
}

/// What happens to a phone.
void Monkey::Meddle() {
    // Drawn anew at each call, so once offline, the game stays so until a later call or
    // ComeToItsSenses brings the network back.
    player_.Device().GetNetwork().SetOnline(random_.Chance(0.8f));
    if (random_.Chance(0.5f)) player_.Device().GetClock().SkipDate(std::chrono::minutes(4));
    if (random_.Chance(0.3f)) player_.Device().GetClock().SleepUntil(player_.SecondsPlayed() + 2);
    player_.RunFrames();
}

void Monkey::KeepCount() {
    const bool away = !IsHome(), dead = Hero() && !Hero()->alive;
    // Counts changes, not states: home, away, away, home, away makes two trips. The exchange runs
    // only while away, so the plain assignment below is what records the return home.
    trips_ += away && !std::exchange(wasAway_, away);
    deaths_ += dead && !std::exchange(wasDead_, dead);
    wasAway_ = away;
    wasDead_ = dead;
}

bool Monkey::TapAWayOut() {
    player_.LiftFinger();
    const std::vector<Object*> buttons = ReachableButtons();
    // The names form the outer loop, so liking decides before the order of the buttons: with
    // "CloseButton" and "ClaimReward" both in reach, "ClaimReward" is tapped.
    for (std::string_view name : kWaysOut) {
        const auto found =
            std::ranges::find_if(buttons, [name](Object* button) { return Contains(button->Name(), name); });
        if (found == buttons.end()) continue;
        Log::Info("The monkey leaves by {}", (*found)->Name());
        player_.TapAt(MiddleOf(**found));
        player_.Wait(0.4f);
        return true;
    }
    return false;
}

void Monkey::ComeToItsSenses() {
    // Meddle may have left the network off.
    player_.Device().GetNetwork().SetOnline(true);
    const auto isFree = [this] {
        // The order matters: a game that is not loading has a controller, and the hero is checked
        // before anything is read from it.
        return !IsLoading() && Hero() && Hero()->alive && Hero()->control() && CanSteer() &&
               MissionPointerUI::ModalWindowsOpen() == 0;
    };
    const auto makeForHome = [&] {
        if (!isFree()) {
            // One way out is tapped per call, and KeepOn then looks again, so a chain of windows
            // is closed one by one.
            if (TapAWayOut()) return;
            // A hand of cards, a line of talk or a lesson has to be answered; a cut scene, waited out.
            const GamePlayController& game = *GamePlayController::Find();
            if (game.touchTheScreen->IsActive()) return player_.TapAt(Input::ScreenSize() / 2.0f);
            if (game.moveHint->IsActive()) player_.Push({0, 1});
            if (!CanSteer() || MissionPointerUI::ModalWindowsOpen() > 0) TapSomething();
            return player_.Wait(0.5f);
        }
        for (const PortalScript* portal : FindAll<PortalScript>()) {
            if (portal->portalType == PortalScript::PortalType::ToBase) {
                // A single step; KeepOn calls again until the hero is home, and StepToward keeps
                // the route in between.
                return player_.StepToward(portal->enterPoint->Position());
            }
        }
        // An island's portal may stay shut until it is cleared, and then there is only the fight.
        Visit();
    };
    player_.KeepOn(
        "the windows to close and the hero to be home", [&] { return IsHome() && isFree(); }, makeForHome, kPatience);
}

std::string Monkey::Summary() const {
    return fmt::format("{} taps, {} trips, {} deaths, {} relaunches", taps_, trips_, deaths_, relaunches_);
}

}  // namespace tide
