// The part of the interface that belongs to one visit of one place.

#include <algorithm>
#include <string>

#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "content/windows/raids/raid_windows.h"
#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/player/character/player.h"
#include "game/player/runs/enemy_island_script.h"
#include "game/player/runs/run_panels.h"
#include "game/player/zones/portal_script.h"

namespace tide {
namespace {

constexpr float kCameraArrives = 0.6f;  ///< Seconds until it shows the portal.

/// Counts a raid's targets down and points to the nearest. It calls the raid off if the hero
/// falls before it is cleared.
class RaidDisplay : public Component {
public:
    RaidDisplay(GamePlayController& game, EnemyIslandScript& raid) : game_(game), raid_(raid) {}

private:
    void OnStart() override {
        bar_ = AddBar(GetHudDock(*game_, HudDock::Status), "RaidProgress", Sized(220, 30), Tone::Red);
        Object& bar = bar_->object();
        // Puts the bar first in the dock, ahead of whatever else stands there.
        bar.SetSiblingIndex(0);
        count_ = AddBarText(*bar_, 19);
        AddIcon(bar, "raider", Centered(Pin::kLeft, {-6, 0}, {48, 48}));
        compass_ = AddIcon(bar, "compass_arrow", Centered(Pin::kRight, {10, 0}, {42, 42})).object();
        Start(Follow());
    }

    // The bar stands in the HUD's dock and not under the island, so it would outlive the island if
    // it were not removed here. The check covers a display that goes before OnStart has made the
    // bar.
    void OnDestroy() override {
        if (bar_) Destroy(bar_->object());
    }

    // Polls ten times a second until the hero falls. Clearing the island does not end the loop, so
    // the bar goes on to show 0. A hero who falls after that ends the loop without failing the
    // raid, because the second test comes after it.
    Routine Follow() {
        while (game_->player->alive) {
            Refresh();
            co_await WaitSeconds(0.1f);
        }
        if (!raid_->IsCleared()) co_await game_->WorldFailed();
    }

    // The bar empties as targets fall: with 3 of 8 left, its maximum is 8, its value 3 and its
    // text "3".
    void Refresh() {
        const std::vector<Object*> targets = raid_->TargetsLeft();
        bar_->SetMax(static_cast<float>(raid_->TargetCount()));
        bar_->SetValue(static_cast<float>(targets.size()));
        count_->text = std::to_string(targets.size());
        compass_->SetActive(!targets.empty());
        // std::ranges::min must not be given an empty range, so this return has to stay ahead of
        // it.
        if (targets.empty()) return;

        const Vec3 hero = game_->player->object().Position();
        // Squared distances put the targets in the same order as distances would, without the
        // square roots.
        const Object* nearest = std::ranges::min(
            targets, {}, [hero](const Object* target) { return SqrDistance(target->Position(), hero); });
        compass_->SetLocalRotation(Euler(0, 0, -Heading(nearest->Position() - hero)));
    }

    Ref<GamePlayController> game_;
    Ref<EnemyIslandScript> raid_;
    Ref<Slider> bar_;
    Ref<Text> count_;
    Ref<Object> compass_;
};

/// The rewards pop up one after the other.
StateMachine ClearedMachine() {
    // Two keys, 0.3 seconds apart: popAt(0.45) holds scale 0 at 0.45 and full size at 0.75.
    const auto popAt = [](float time) {
        return std::vector<Keyframe<float>>{{time, 0}, {time + 0.3f, 1, Ease::OutBack}};
    };
    StateMachine machine;
    // The scaled names must match those of the two slots in AddClearedPanel, and the sounds fall
    // on the start of the pops. The later pop ends at 1.1, inside the 1.2 seconds of the clip.
    machine.Add("Open", Clip(1.2f)
                            .Event(0.05f, "EnemyIslandComplete")
                            .Scale("Experience", popAt(0.45f))
                            .Event(0.45f, "PopUpSound")
                            .Scale("Scrolls", popAt(0.8f))
                            .Event(0.8f, "PopUpSound"));
    return machine;
}

Object& AddClearedPanel(GamePlayController& game, Object& parent) {
    const Window window = AddWindow(parent, "IslandClearedPanel",
                                    {.titleKey = "raid.cleared",
                                     .size = {450, 480},
                                     .tone = Tone::Green,
                                     .order = CanvasOrder::kReward,
                                     .closing = Closing::None});
    AddSunburst(window.body, Centered(Pin::kTop, {0, -95}, {250, 250}));
    Object& column = AddColumn(window.body, "Column", Filling(), 20);
    AddIcon(column, "trophy", Sized(150, 150));
    Object& rewards = AddRow(column, "Rewards", Sized(0, 108), 18);

    IslandScript& panel = window.root.Add<IslandScript>();
    panel.experienceCount = AddSlot(rewards, "Experience", Sized(108, 108), "Experience").amount;
    panel.scrollsCount = AddSlot(rewards, "Scrolls", Sized(108, 108), "scroll").amount;

    Animator& animator = window.root.Add<Animator>(ClearedMachine());
    animator.realTime = true;
    animator.Bind("PopUpSound", &panel, &IslandScript::PopUpSound);
    animator.Bind("EnemyIslandComplete", &panel, &IslandScript::EnemyIslandComplete);

    AddButton(column, "Continue", Sized(280, 72), {.key = "raid.continue"}).onClick.Subscribe(&panel, [&game, &panel] {
        panel.object().SetActive(false);
        // He must not wander into the portal, and leave his haul behind, before the summary is up.
        game.player->SetControl(false);
        game.Start(game.WorldPassed(true));
        // The portal is looked up by its tag at the click, so the place must have one by then. The
        // delay runs on the portal because this panel has just been made inactive.
        PortalScript& portal = *FindWithTag<PortalScript>(tags::kPortal);
        portal.After(kCameraArrives, [&portal] { portal.ActivateConfeetti(); });
    });
    return window.root;
}

}  // namespace

// Both the display and the panel hang on the raid's object and go when it goes. Another call
// points game.islandCleared at the panel of the newer island.
void AddRaidDisplay(GamePlayController& game, EnemyIslandScript& raid) {
    raid.object().Add<RaidDisplay>(game, raid);
    game.islandCleared = AddClearedPanel(game, raid.object());
}

void AnnouncePlace(const std::string& nameKey, const std::string& hintKey) {
    constexpr float kSeconds = 4.5f;
    Object& root = Object::Create("PlaceName");
    Object& screen = AddScreen(root, "Screen", CanvasOrder::kCinematic);
    // Once a window opens over it, the name has had its moment, and would only show through the dim.
    screen.Get<Canvas>()->opacityAt = [gone = false](const Rect&) mutable {
        // The flag stays set once raised, so closing the window again within the 4.5 seconds does
        // not bring the name back.
        gone = gone || IsScreenDimmed();
        return gone ? 0.0f : 1.0f;
    };
    Object& banner = AddColumn(screen, "Banner", Centered(Pin::kBottom, {0, 250}, {340, 150}), 0);
    // As wide as the buttons at the sides leave room for.
    AddRibbon(banner, nameKey, Sized(340, 72), Tone::Red);
    AddLabel(banner, hintKey, Sized(310, 74), kLabelText.Size(20));

    StateMachine machine;
    // The banner starts to grow at 0.6, is at full size at 1, holds until 4.2 and has shrunk away
    // at 4.5.
    machine.Add("Show",
                Clip(kSeconds).Scale(
                    "Banner", {{0.6f, 0}, {1, 1, Ease::OutBack}, {kSeconds - 0.3f, 1}, {kSeconds, 0, Ease::In}}));
    root.Add<Animator>(std::move(machine));
    // One constant sets both the clip's length and the root's life. The root is created here and
    // handed to nobody, so this line is what removes it.
    Destroy(root, kSeconds);
}

}  // namespace tide
