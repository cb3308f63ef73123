#include "tests/play/tour/tour.h"

#include "tests/play/scenario.h"
#include "tests/play/skills/fighting.h"

namespace tide {

// Every scene and every window, in each language, on a small phone, the usual one and a monitor.
SCENARIO(tour) {
    Tour tour(player, {{360, 640}, {540, 960}, {1920, 1080}});
    player.onInterrupted = [&player] { DismissFightPopups(player); };
    for (const char* language : {"en", "ru", "uz"}) {
        tour.Speak(language);
        for (const auto leg : {TourOpening, TourTutorial, TourQuests, TourVillage, TourBag, TourWorkbenchAndStore,
                               TourDefences, TourIslands, TourDungeon, TourSea, TourWorkshop}) {
            leg(tour);
        }
    }
    tour.ExpectNoFaults();
    tour.ExpectEveryWindowSeen();
}

}  // namespace tide
