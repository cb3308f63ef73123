/*
 * Follows the quests from the first in the database along their `nextQuest` links, to prove that
 * one chain takes in all quests and, with them, all buildings. The second test shows each quest in
 * the panel in every language and checks that its title and hint are translated and fit.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/localization/localized_text.h"
#include "game/economy/data/building_data.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/chain/quest_ui.h"
#include "game/quests/data/quest_data.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

TEST(Story, OneChainLeadsThroughEveryQuestAndBuilding) {
    TestGame game(PreparedSave{});
    const QuestManager& quests = *game->questManager;
    const std::vector<QuestData_Scriptable>& all = quests.questDatabase->allQuests;
    ASSERT_FALSE(all.empty());

    std::set<const QuestData_Scriptable*> played;
    // Counted from the start, as the total must come out right without a quest to build them.
    std::set<std::string> built{"WorkBench", "Ship"};
    for (const QuestData_Scriptable* quest = &all.front(); quest; quest = quest->nextQuest) {
        // Has to stop the test: a chain that came back on itself would keep this loop going for
        // ever.
        ASSERT_TRUE(played.insert(quest).second) << quest->questID << " comes round again";
        EXPECT_TRUE(quest->questIcon.Exists()) << quest->questID;
        EXPECT_TRUE(quests.GetMissionPointTransform(quest->missionPointID)) << quest->questID;
        if (quest->questType == QuestGoalType::BuildStructure) built.insert(quest->requiredBuilding->name);
    }
    // No quest was met twice, so equal counts mean that none is left off the chain.
    EXPECT_EQ(played.size(), all.size());
    EXPECT_EQ(built.size(), BuildingsDataContainer_Scriptable::Load().buildingsData.size());
}

TEST(Story, EveryTitleAndHintFitsThePanelInEveryLanguage) {
    TestGame game(PreparedSave{});
    QuestUI& panel = *game->questManager->questUI;
    for (const std::string_view language : kLanguages) {
        LocalizationManager::Instance()->SetLanguage(language);
        for (const QuestData_Scriptable& quest : QuestDatabase::Load().allQuests) {
            panel.UpdateUI(&quest, 0, 1);
            // The labels are read only after the panel has had a frame with the new quest.
            game.RunFrames();
            for (const LocalizedText* label : {panel.questNameText.Get(), panel.questHintText.Get()}) {
                EXPECT_NE(label->uiText->text, label->key) << language;
                EXPECT_TRUE(label->uiText->Fits()) << label->uiText->text;
            }
        }
    }
}

}  // namespace
}  // namespace tide
