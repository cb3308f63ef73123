/*
 * Follows the hero's growth: experience turns into levels and points, points buy perks, and skill
 * cards raise his figures for one trip. Several sources change the same statistics, so many tests
 * end a perk or card after `SetProperties` has recomputed them and check that nothing is taken
 * away twice or brought back. Calling `Launch` again starts the game from what was saved. Pointers
 * and references into the old game are not used after that; the values are fetched afresh through
 * `game->`.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/player/cards/round_skill.h"
#include "game/player/cards/round_skill_object.h"
#include "game/player/cards/round_skills_manager.h"
#include "game/player/character/player.h"
#include "game/player/progression/experience_controller.h"
#include "game/player/progression/perks_controller.h"
#include "game/player/progression/perks_manger.h"
#include "tests/support/hero_game.h"

namespace tide {
namespace {

using SkillsState = RoundSkillsManager::SkillsState;

// Looks the button up anew on each call. The name must exist in the perks panel, since the result
// is used without a check.
Button& PerkButton(const HeroGame& game, std::string_view name) {
    return *game->perksPanel->FindDescendant(name)->Get<Button>();
}

TEST(Experience, AGainGivesOneLevelAtMostAndEveryFifthAStar) {
    HeroGame game;
    const ExperienceData& data = game->experienceController->experienceData;
    const int points = game->perksData->mainPerksPoint;
    // One short of the first requirement of 100.
    game->experienceController->AddExperience(99);
    EXPECT_EQ(data.currentLevel, 1);

    // Each requirement is a tenth more than the last, in whole numbers: 110, 121, 133, 146. A gain
    // of 250 would pay for two early levels, but it gives one and the rest is dropped.
    for (const int requirement : {110, 121, 133, 146}) {
        EXPECT_EQ(game->perksData->additionalPerksPoints, 0);
        game->experienceController->AddExperience(250);
        EXPECT_EQ(data.currentExperience, 0);
        EXPECT_EQ(data.experienceToNextLevel, requirement);
    }
    // Compared letter for letter, so renaming or reordering a saved field breaks this test.
    EXPECT_EQ(game.SavedText("experience.json"),
              R"({"currentExperience":0,"currentLevel":5,"experienceToNextLevel":146})");
    game.Launch();
    // Four levels gave a point each, and reaching the fifth also gave the star; both must have
    // been saved.
    EXPECT_EQ(game->perksData->mainPerksPoint, points + 4);
    EXPECT_EQ(game->perksData->additionalPerksPoints, 1);
}

TEST(Perks, ABranchOpensItsPerksAndNothingIsBoughtWithoutPoints) {
    HeroGame game;
    Perks_Scriptable& tree = *game->perksData;
    const int needed = tree.FindPerk(static_cast<int>(Perk::Dodge))->levelToUnlock;
    const int defence = game.Hero().currentDefence;
    tree.mainPerksPoint = needed;
    tree.additionalPerksPoints = 1;
    game->perksPanel->SetActive(true);

    PerkButton(game, "Guardian").onClick.Raise();
    // Makes one more pass than there are points. If Dodge needed 3 levels, passes 0 to 2 would
    // each buy one and pass 3 would find it open, with nothing left to pay for another Guardian
    // level.
    for (int level = 0; level <= needed; ++level) {
        EXPECT_EQ(PerkButton(game, "Dodge").interactable, level == needed);
        PerkButton(game, "Unlock").onClick.Raise();
    }
    EXPECT_EQ(tree.mainPerksPoint, 0);
    EXPECT_EQ(game.Hero().currentDefence, defence + needed);

    PerkButton(game, "Dodge").onClick.Raise();
    PerkButton(game, "Unlock").onClick.Raise();
    // The single star is already spent, so this second press must buy nothing.
    PerkButton(game, "Unlock").onClick.Raise();
    game.Launch();
    EXPECT_TRUE(PerksManger::IsUnlocked(Perk::Dodge));
    EXPECT_EQ(game->perksData->additionalPerksPoints, 0);
    EXPECT_EQ(game->perksData->defence.perksLevel, needed);
}

TEST(Perks, LastStandRaisesDefenceOnceAndThenCoolsDown) {
    HeroGame game;
    Player& hero = game.Hero();
    game.Unlock(Perk::LastStand);
    hero.currentDefence = 5;
    // Each hit of 1 costs 1 health despite his defence. The first leaves 20, which does not yet
    // trigger the perk; the second leaves 19 and does.
    hero.currentHealth = 21;
    hero.HitDamage(1);
    EXPECT_EQ(hero.currentDefence, 5);
    hero.HitDamage(1);
    hero.HitDamage(1);
    // 5 times 1.3 is 6.5, cut to 6. A raise on the third hit as well would have made it 7.
    EXPECT_EQ(hero.currentDefence, 6);

    game.RunSeconds(20.1f);
    // The raise has run out, but the perk is still cooling down, so another hit at low health must
    // not start it again.
    hero.HitDamage(1);
    EXPECT_EQ(hero.currentDefence, 5);

    // A sea battle puts him away, which must not leave the perk spent for good.
    hero.parent->SetActive(false);
    EXPECT_FALSE(game->perksController->lastStand);
}

TEST(Perks, LastStandTakesBackOnlyItsOwnRaise) {
    for (const bool putAway : {false, true}) {
        SCOPED_TRACE(putAway ? "put away" : "a Guardian point");
        HeroGame game;
        Player& hero = game.Hero();
        game.Unlock(Perk::LastStand);
        // Makes the raise several points large, so that taking it back wrongly would show.
        game->perksData->defence.perksLevel = 10;
        hero.SetProperties();
        const int defence = hero.currentDefence;
        // His defence cancels its own share of the blow, so he loses 90 and is left with 10, low
        // enough for the perk.
        hero.HitDamage(90 + defence);
        EXPECT_EQ(hero.currentDefence, static_cast<int>(defence * 1.3f));

        // Either sets his defence afresh or ends the perk in the middle of it.
        game.RunSeconds(5);
        if (putAway) {
            hero.parent->SetActive(false);
        } else {
            ++game->perksData->defence.perksLevel;
            // Recomputing wipes the raise out. When the perk's time ends later, it must not
            // subtract that raise again from the new figure.
            hero.SetProperties();
        }
        // Together with the 5 seconds above this passes the perk's 20 seconds.
        game.RunSeconds(15.1f);
        EXPECT_EQ(hero.currentDefence, putAway ? defence : defence + 1);
    }
}

TEST(SkillCards, EndingACardTakesBackOnlyTheRaiseStillInForce) {
    HeroGame game;
    Player& hero = game.Hero();
    const auto statistics = [&] { return std::tuple(hero.maxHealth, hero.currentAttack, hero.currentDefence); };
    const auto usual = statistics();
    const float speed = hero.speed;

    for (const bool recomputed : {false, true}) {
        for (const auto& card : game->roundSkillManager->allSkills) card->Activate();
        EXPECT_EQ(statistics(), std::tuple(150, get<1>(usual) + 6, get<2>(usual) + 3));
        EXPECT_NEAR(hero.speed / speed, 1.25f, 0.01f);
        // Recomputing removes the cards' raises early, so ending the cards afterwards must leave
        // the usual figures alone instead of going below them.
        if (recomputed) hero.SetProperties();
        for (const auto& card : game->roundSkillManager->allSkills) card->Deactivate();
        EXPECT_EQ(statistics(), usual);
        EXPECT_FLOAT_EQ(hero.speed, speed);
    }
    // Supplies handed out by cards are kept when the cards end. Two passes add up here, so one
    // pass gives 10 apples, 3 bombs and 50 rounds.
    EXPECT_EQ(std::tuple(game.Count("Apple"), game.Count("Bomb"), game.Count("Ammo")), std::tuple(20, 6, 100));
}

TEST(SkillCards, ALastStandDoesNotBringBackACardThatHasEnded) {
    HeroGame game;
    Player& hero = game.Hero();
    const int defence = hero.currentDefence;
    game.Unlock(Perk::LastStand);
    RS_IncreaseDefence card;
    card.increaseDefencePoints = 3;
    card.Activate();

    // The card's 3 points and his own defence soften the blow, leaving him 13 health plus that
    // defence. The next line makes sure this was low enough for the perk.
    hero.HitDamage(90);
    ASSERT_TRUE(game->perksController->lastStand);
    card.Deactivate();
    // The card ends while the perk is running, and his figures are then recomputed. When the perk
    // ends, it must not restore a defence remembered from the time the card still counted.
    hero.SetProperties();
    game.RunSeconds(20.1f);
    EXPECT_EQ(hero.currentDefence, defence);
}

TEST(SkillCards, AreOfferedOnceOnATripAndEndWithTheReturn) {
    HeroGame game;
    RoundSkillsManager& cards = *game->roundSkillManager;
    EXPECT_FALSE(cards.offerButton->IsActive());
    // Raised by hand, this stands for arriving in a dungeon without loading one.
    Scenes::OnLoaded().Raise(Scene{.name = "Dungeon_1"});
    EXPECT_TRUE(cards.offerButton->IsActive());

    // With just three cards to draw from, the three offers can be distinct only if no card is
    // drawn twice.
    cards.allSkills.resize(3);
    cards.OpenWindow();
    const Button& second = *cards.skillObjects[1]->Get<RoundSkillObject>()->button;
    // The cards cannot be picked as soon as the window opens; the pause below gives them time to
    // become ready.
    EXPECT_FALSE(second.interactable || cards.offerButton->IsActive());
    game.RunSeconds(1.2f);
    EXPECT_EQ(std::set(cards.roundSkills.begin(), cards.roundSkills.end()).size(), 3u);

    second.onClick.Raise();
    game.RunSeconds(3);
    EXPECT_FALSE(cards.mainPanel->IsActive());
    // Button and card go by the same index, so the second button must yield `roundSkills[1]`.
    EXPECT_EQ(cards.lastSkill, cards.roundSkills[1]);
    EXPECT_EQ(cards.skillsState, SkillsState::Activated);

    game->scenesController->GoToBase();
    game.FinishTrip();
    EXPECT_EQ(cards.skillsState, SkillsState::Deactivated);
}

TEST(SkillCards, APickCutShortByALoadIsTakenBack) {
    HeroGame game;
    const int defence = game.Hero().currentDefence;
    RoundSkillsManager& cards = *game->roundSkillManager;
    // Leaves the defence card alone in the pool, so the first offer is sure to be one whose effect
    // can be read from his defence.
    std::erase_if(cards.allSkills, [](const auto& card) { return !dynamic_cast<RS_IncreaseDefence*>(card.get()); });
    ASSERT_EQ(cards.allSkills.size(), 1u);
    cards.OpenWindow();
    game.RunSeconds(1.2f);

    cards.skillObjects[0]->Get<RoundSkillObject>()->button->onClick.Raise();
    // The raise works from the click on, before the pick has finished, so there is something to
    // take back.
    EXPECT_GT(game.Hero().currentDefence, defence);
    game.RunSeconds(1);
    // The load arrives one second into the pick, which must end the card and undo its raise at
    // once.
    Scenes::OnLoaded().Raise(Scene{.name = "Dungeon_1"});
    EXPECT_EQ(game.Hero().currentDefence, defence);
    EXPECT_EQ(cards.skillsState, SkillsState::Deactivated);
    // Long enough for an uninterrupted pick to finish, so the one cut short must not switch the
    // card on late.
    game.RunSeconds(3);
    EXPECT_EQ(cards.skillsState, SkillsState::Deactivated);
}

}  // namespace
}  // namespace tide
