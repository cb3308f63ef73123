#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace tide {

class Fields;
class GamePlayController;
class Text;

/// When the player last came home from each kind of trip, as ISO 8601 texts.
struct ScenesTimeData {
    std::string dungeonTime;
    std::string islandTime;

    void Describe(Fields& fields);
};

/// Makes the player wait between two trips of a kind. It goes by network time, so that setting the device's clock
/// forward gains nothing.
class ScenesTimerScript : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    TimeSpan dungeonTime = std::chrono::minutes(3);
    TimeSpan islandTime = std::chrono::minutes(3);
    Ref<Text> dungeonTimerText;
    Ref<Text> islandTimerText;
    /// Web servers to ask for the time, in order.
    std::vector<std::string> endpoints;

    /// These open the travel dialog, with its buttons or with a countdown.
    Routine CheckTimerForIsland();
    Routine CheckTimerForDungeon();
    /// These start the cooldown, unless no server gives the time.
    Routine SaveLastTimeOfIsland();
    Routine SaveLastTimeOfDungeon();

private:
    struct TripLogLines {
        std::string_view notRecorded;
        std::string_view unreachable;
        std::string_view ready;
        std::string_view notReady;
    };

    /// What differs between the two kinds of trip.
    struct Trip {
        TripLogLines log;
        DateTime lastReturn;
        RoutineHandle countdown;
    };

    void OnStart() override;
    Routine AskForTime(std::optional<DateTime>* time);
    Routine CheckTimer(Trip* trip, Ref<Object> dialog, TimeSpan cooldown, Ref<Text> timerText);
    Routine CountDown(DateTime readyAt, Ref<Object> dialog, Ref<Text> timerText);
    Routine RecordReturn(Trip* trip);
    bool SaveTimes() const;

    static const TripLogLines kIslandLines;
    static const TripLogLines kDungeonLines;

    Trip island_{kIslandLines};
    Trip dungeon_{kDungeonLines};
};

}  // namespace tide
