#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace tide {

class Autoplayer;
struct PreparedSave;

/// While it lives, each `Shot` of the player's is a stop at which the screen is proofread and photographed at several
/// sizes. Faults are collected, so that one run reports them all.
class Tour {
public:
    Tour(Autoplayer& player, std::vector<glm::ivec2> screenSizes);
    ~Tour();

    Autoplayer& player;

    /// Sets the device's language, by its two-letter code, for the launches that follow.
    void Speak(std::string language);
    /// Starts a leg, whose name its pictures carry, with nothing saved and nothing launched.
    void Begin(std::string leg);
    /// The same, but returns on the home island of that save.
    void Begin(std::string leg, const PreparedSave& save);
    /// Starts a leg in the game that is running.
    void Continue(std::string leg);
    /// Lets whatever is opening come to rest, and stops there.
    void Stop(std::string_view name);
    /// Taps, and stops at what that brings up.
    void Open(std::string_view path, std::string_view name);

    void ExpectNoFaults() const;
    /// Fails when the game, the Workshop aside, has a window that was open at none of the stops.
    void ExpectEveryWindowSeen() const;

private:
    void Inspect(std::string_view name);
    void NoteWindows();

    std::vector<glm::ivec2> screenSizes_;
    std::string leg_;
    int stops_ = 0;
    std::map<std::string, std::string> faults_;  ///< Each with the picture in which it first showed.
    std::set<std::string> windows_, seenWindows_;
};

// The legs.
void TourOpening(Tour& tour);
void TourTutorial(Tour& tour);
void TourQuests(Tour& tour);
void TourVillage(Tour& tour);
void TourBag(Tour& tour);
void TourWorkbenchAndStore(Tour& tour);
void TourDefences(Tour& tour);
void TourIslands(Tour& tour);
void TourDungeon(Tour& tour);
void TourSea(Tour& tour);
void TourWorkshop(Tour& tour);

}  // namespace tide
