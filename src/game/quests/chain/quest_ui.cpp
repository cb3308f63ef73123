/*
 * Fills the quest panel from the quest and numbers it is handed, and hides it when there is no
 * quest. Once bound to a manager, progress events lead to UpdateUI, while a completion hides the
 * whole panel until UpdateUI is next called with a quest. Goals that are not counted show their
 * name, hint and icon without a slider or figures.
 */
#include "game/quests/chain/quest_ui.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/localization/localized_text.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/data/quest_data.h"

namespace tide {
namespace {

bool IsCounted(QuestGoalType goal) {
    using enum QuestGoalType;
    return goal == CollectResource || goal == KillEnemies || goal == UnlockArea || goal == CraftItem;
}

void ShowWords(LocalizedText& text, const std::string& key) {
    text.key = key;
    text.UpdateText();
}

}  // namespace

void QuestUI::BindToManager(QuestManager& manager) {
    manager.OnQuestProgress.Subscribe(
        this, [this](const QuestData_Scriptable& quest, int progress, int max) { UpdateUI(&quest, progress, max); });
    manager.OnQuestCompleted.Subscribe(this, &QuestUI::QuestCompleted);
}

void QuestUI::UpdateUI(const QuestData_Scriptable* quest, int progress, int max) {
    questParent->SetActive(quest != nullptr);
    if (!quest) return;
    ShowWords(*questNameText, quest->localizationKey);
    ShowWords(*questHintText, quest->questDescription);
    questIcon->sprite = quest->questIcon;

    // Depends on requiredAmount alone, so a counted goal that leaves it at 0 shows its slider but
    // no figures.
    questQuantity->object().SetActive(quest->requiredAmount > 0);
    if (quest->requiredAmount > 0) Log::Info("[QUEST] questquantity text is  {}", quest->requiredAmount);

    const bool counted = IsCounted(quest->questType);
    progressSlider->object().SetActive(counted);
    // Progress 2 of 5 reads "2/5"; other goals get an empty text, so that the previous quest's
    // figures do not linger.
    questQuantity->text = counted ? fmt::format("{}/{}", progress, max) : "";
    if (!counted) return;
    progressSlider->SetMax(static_cast<float>(max));
    progressSlider->SetValue(static_cast<float>(progress));
    Log::Info("[QUEST] max is {}", max);
}

void QuestUI::QuestCompleted(const QuestData_Scriptable& /*quest*/) {
    questParent->SetActive(false);
}

}  // namespace tide
