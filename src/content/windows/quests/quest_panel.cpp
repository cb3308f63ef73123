#include "content/windows/quests/quest_panel.h"

#include "content/windows/kit/kit.h"
#include "content/windows/quests/mission_panel.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/localization/localized_text.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/chain/quest_ui.h"
#include "game/quests/guidance/mission_panel_camera_peek.h"

namespace tide {

QuestUI& AddQuestPanel(QuestManager& quests) {
    const MissionPanel panel = AddMissionPanel(*quests.gamePlayController, "QuestPanel");
    // The hints of an interface lesson come up in the task panel, which must cover this one.
    panel.root.SetSiblingIndex(0);
    panel.peek.questManager = quests;

    // The bar gives up its place under the title to the hint.
    Object& column = *panel.text.object().Parent();
    Element::Of(column).SetPlacement(Filling({82, 4, 68, 8}));
    Element::Of(panel.text.object()).SetPlacement(Sized(0, 25));
    panel.text.wraps = false;
    Text& hint = AddText(column, "Hint", Sized(0, 0), kBodyText.Size(18).Left());
    panel.bar.object().SetParent(&panel.root, Keep::Local);
    Element::Of(panel.bar.object()).SetPlacement(Pinned(Pin::kBottomLeft, {3, -6}, {74, 24}));

    QuestUI& ui = quests.object().Add<QuestUI>();
    ui.questParent = panel.root;
    ui.questNameText = panel.text.object().Add<LocalizedText>();
    ui.questHintText = hint.object().Add<LocalizedText>();
    ui.questQuantity = panel.count;
    ui.progressSlider = panel.bar;
    ui.questIcon = panel.icon;
    return ui;
}

}  // namespace tide
