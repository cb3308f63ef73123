#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

class GamePlayController;
class RoundSkill;
class RoundSkillObject;
struct Scene;

/// Deals a hand of skill cards, once on each trip, and keeps the picked card in force until the return home.
class RoundSkillsManager : public Component {
public:
    /// While `Activated`, the loot and the experience that the player picks up count double.
    enum class SkillsState { Activated, Deactivated };

    SkillsState skillsState = SkillsState::Deactivated;
    Ref<GamePlayController> gamePlayController;
    Ref<Object> mainPanel;
    Ref<Object> offerButton;                ///< Shown from the start of a trip until the window has been opened.
    std::vector<Ref<Object>> skillObjects;  ///< The card slots, each with a `RoundSkillObject`.
    std::vector<std::unique_ptr<RoundSkill>> allSkills;
    std::vector<RoundSkill*> roundSkills;  ///< The hand that was dealt last.
    RoundSkill* lastSkill = nullptr;

    RoundSkillsManager();
    ~RoundSkillsManager() override;

    void OpenWindow();
    /// Called by the window as it appears.
    void Deal();
    /// Plays the pick and closes the window; the card's effect is not applied here.
    void SelectSkill(RoundSkillObject& selectedSkill, RoundSkill& skill);
    void DeactivateAllRoundSkills();

private:
    void OnCreate() override;
    void OnSceneLoaded(const Scene& scene);

    Routine DealCards();
    void DrawHand();
    void FillSlot(RoundSkillObject& slot, RoundSkill& skill);
    Routine Pick(Ref<RoundSkillObject> slot, RoundSkill* skill);

    RoutineHandle dealing_;
};

}  // namespace tide
