#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/data/enums.h"

namespace tide {

class EvilShipScript;
class GamePlayController;
class Player;
class TutorialScript;
struct GridData;
struct TutorialLevelData;

/// The story that the tutorial plays: a routine for each task, written in a small vocabulary of stage directions.
/// Any task may be started over, so each copes with finding its work partly done.
class TutorialTasks : public Tracked {
public:
    explicit TutorialTasks(TutorialScript& tutorial);

    /// Ends at once when that chapter has no such task.
    Routine Play(int chapter, int index);
    /// Whether the task goes on while the player is away from home.
    static bool WatchesTrip(int index);
    /// True once the button that a lesson waits for has gone.
    bool HasLostItsWay() const { return lost_; }
    /// Clears the stage after a task that was cut short, and gives the player back what it had taken.
    void Abandon();

private:
    enum class Speaker { Main, Evil, Soldier };
    enum class Opened { Cleaned, Unlocked };
    using Goal = std::function<bool()>;

    // Chapter 1: the raid.
    Routine PickApples();
    Routine HideFromTheShip();
    Routine FightFirstRaiders();
    Routine EatAnApple();
    Routine FightMoreRaiders();
    Routine LoseTheShip();
    Routine WatchTheShipBurn();
    void SetStageForChapterOne();
    void BringShip(std::string_view place);
    void LandCaptain();
    Routine SailTo(std::string place);
    Routine LandRaiders(int count, float secondsApart);
    void SetShipWrecked(bool wrecked);

    // Chapter 2: making do.
    Routine StandUp();
    Routine LookInTheBag();
    Routine BuildWorkbench();
    Routine CraftAxe();
    Routine ClearTheWoods();
    Routine ChopWood();
    Routine CraftPickaxe();
    Routine MineStone();
    Routine FightSpiders();
    Routine SpendPerkPoints();
    Routine ClearWayToDungeon();
    Routine EnterDungeon();
    Routine MeetTheWaves();

    // Tasks that several indices share; `event` is what the analytics hear.
    Routine ClearArea(int area, Opened goal, std::string event);
    Routine Build(int entry, std::string place, std::string event);
    Routine RepairShip();
    Routine Stockpile(std::string resource, std::string place, std::string event);
    Routine Travel(CurrentScene destination, std::string place, std::string event);

    // Speech, camera and panel.
    void Say(Speaker speaker, std::string_view key);
    Routine AwaitTap(float pause = 0.2f);
    Routine AwaitTouchAndClear();
    Object* Spot(std::string_view name) const;
    void CameraTo(Object* place);
    void CameraToPoint(Object* place);
    void CameraToPlayer();
    void SetCameraAngles(Vec3 angles);
    void ResetCamera();
    void PointAt(Object* place);
    void ShowWayTo(Object* place);
    void ShowTask(std::string_view key = {});
    void Cinematic(std::string_view trigger);
    const TutorialLevelData& Task() const;

    // Goals.
    Routine Poll(Goal goal);
    Routine GatherGoal(std::string resource);
    Routine KillGoal();
    Routine AreaGoal(int area, Opened goal);
    Routine BuildGoal(int entry);
    Routine Complete(std::string event);
    GridData& Area(int area) const;
    void OpenArea(int area);
    Routine ShowArea(int area);
    void PutOnSale(int entry);

    // Lessons in the interface.
    Routine TeachTap(Ref<Object> button);
    Routine TeachOpening(Ref<Object> button, Ref<Object> window);
    Routine AwaitWorkbench();
    /// `settle` lets the rebuilt list be seen before the light falls on it, and `pause` the chosen recipe.
    Routine TeachCraft(std::string itemName, float settle, float pause);
    Routine TeachCraftingTool(std::string itemID, float settle);
    Routine TeachWearing(std::string itemName);
    Object* SlotOf(std::string_view itemName) const;
    void TopUp(std::string_view resource, int needed);
    void HighlightPerkBranches(bool highlighted);

    TutorialScript& tutorial_;
    GamePlayController& game_;
    Player& player_;
    float restingDistance_;  ///< Of the camera.
    int index_ = 0;
    bool lost_ = false;
    Ref<EvilShipScript> ship_;
    Ref<Object> captain_;
    std::vector<Ref<Object>> enemies_;
};

}  // namespace tide
