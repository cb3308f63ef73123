/*
 * Builds the heads-up display under the game object and lets other windows fill its docks, add
 * buttons to it and hide it. AddHud must run first, because the other functions that take the game
 * find the display and its parts by name and dereference what they find. Two separate switches act
 * on it: HudReveals sets elements active or inactive by rules that it keeps asking, while
 * HudEclipse and HudCover, which sit on other windows, change the alpha and raycasts of canvas
 * groups. So neither kind undoes the work of the other.
 */
#include "content/windows/hud.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/windows/hud_counters.h"
#include "content/windows/kit/kit.h"
#include "engine/scene/find.h"
#include "engine/storage/enum_names.h"
#include "engine/ui/floating_joystick.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/interface/ui_button_containers.h"

namespace tide {
namespace {

constexpr float kMargin = 12;
// The task dock starts 72 down and is 84 high, so it ends at 156, which leaves a gap of 8 above
// whatever starts here.
constexpr float kBelowTask = 164;
constexpr Vec2 kButtonSize{74, 76};
/// The dim under a window that shares the screen with the display.
constexpr const char* kUnderHud = "UnderHud";

// `registeredName` is both the key for the button registry and the start of the object's name, and
// `column` must name a child that AddDocks makes. A null `captionKey` means a button without a
// caption that fills its column.
struct ButtonEntry {
    const char* registeredName;
    const char* icon;
    const char* captionKey;
    const char* column;
    Tone tone;
};

/// By `HudButton`.
constexpr std::array kButtons{
    ButtonEntry{"DailyRewards", "gift", "hud.rewards", "Left", Tone::Purple},
    ButtonEntry{"Cards", "cards", "hud.cards", "Left", Tone::Blue},
    ButtonEntry{"ShipManager", "ship", "hud.ships", "Left", Tone::Blue},
    ButtonEntry{"Squad", "squad", "hud.squad", "Left", Tone::Blue},
    ButtonEntry{"Home", "home", "hud.home", "Left", Tone::Green},
    ButtonEntry{"Bomb", "Bomb", "hud.bomb", "Right", Tone::Red},
    ButtonEntry{"Food", "Apple", "hud.food", "Right", Tone::Green},
    ButtonEntry{"Perks", "perks", "hud.perks", "Right", Tone::Blue},
    ButtonEntry{"Inventory", "backpack", "hud.bag", "Right", Tone::Gold},
    ButtonEntry{"Settings", "settings", nullptr, "Corner", Tone::Blue},
};

/// Remembers which button an object is, so that one added later finds its place among them.
struct HudPlace : Component {
    HudButton button;

    explicit HudPlace(HudButton button) : button(button) {}
};

/// Switches elements on and off as they come into and go out of use.
class HudReveals : public Component {
public:
    struct Rule {
        Ref<Object> element;
        std::function<bool()> isOfUse;
        // Empty until the rule is first asked, so that the first answer counts as a change and is
        // applied whichever it is.
        std::optional<bool> lastAnswer;
    };

    std::vector<Rule> rules;

private:
    void OnStart() override { Start(Watch()); }

    Routine Watch() {
        for (;; co_await WaitRealSeconds(0.2f)) {
            for (Rule& rule : rules) {
                // The reference is tested first, so a rule is not asked once its element is gone.
                const bool answer = rule.element && rule.isOfUse();
                // Acts on changes alone. If other code hides the element while the answer stays
                // true, it stays hidden until the answer has gone to false and back.
                if (rule.element && answer != rule.lastAnswer) rule.element->SetActive(answer);
                rule.lastAnswer = answer;
            }
        }
    }
};

/// Hides the sides of the display, but for the bag button, for as long as its own object is shown; and the task
/// too for a window that lies over it, whose edges it would otherwise stick out from.
class HudEclipse : public Component {
public:
    HudEclipse(Object& hud, bool coversTask) : hud_(hud), coversTask_(coversTask) {}

private:
    void OnEnable() override { ShowSides(false); }
    void OnDisable() override { ShowSides(true); }

    void ShowSides(bool shown) {
        // When the scene is torn down, this can be disabled after the display is gone or while it
        // is on its way out, and nothing may be looked up in it or added to it then.
        if (!hud_ || hud_->IsDoomed()) return;
        std::vector<Object*> sides = hud_->FindChild("Right")->Children();
        // The bag button is left out of the list and so stays visible and usable. The column's
        // buttons are listed afresh on each call, so those added since the last one are included.
        std::erase(sides, hud_->FindChild("Right/Inventory_Button"));
        for (const char* name : {"Left", "Goods", "StatusDock", "WeaponDock"}) sides.push_back(hud_->FindChild(name));
        if (coversTask_) sides.push_back(hud_->FindChild("TaskDock"));
        for (Object* side : sides) {
            CanvasGroup* part = side->Get<CanvasGroup>();
            // Groups are made on first need. Fading through them, and not through SetActive, keeps
            // the active state free for HudReveals.
            if (!part) part = &side->Add<CanvasGroup>();
            part->alpha = shown ? 1 : 0;
            part->blocksRaycasts = shown;
        }
    }

    Ref<Object> hud_;
    bool coversTask_;
};

/// Keeps the display unseen while any such overlay is up.
class HudCover : public Component {
public:
    explicit HudCover(CanvasGroup& hud) : hud_(hud) {}

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void Refresh() {
        if (!hud_) return;
        // Looks for a remaining cover on each change and keeps no count, so overlays may close in
        // any order: with two up, closing one still finds the other. This relies on FindFirst
        // passing over a cover that has just been disabled.
        hud_->blocksRaycasts = !FindFirst<HudCover>();
        hud_->alpha = hud_->blocksRaycasts ? 1 : 0;
    }

    Ref<CanvasGroup> hud_;
};

// Dereferences the child without a test, so it may be called only after AddHud has made it.
Object& Hud(GamePlayController& game) {
    return *game.object().FindChild("Hud");
}

// The names are looked up elsewhere: those ending in "Dock" by GetHudDock, "Left", "Right" and
// "Corner" through the `column` of kButtons, and several by HudEclipse. Renaming one here means
// renaming it there as well.
void AddDocks(Object& hud) {
    AddElement(hud, "LevelDock", Pinned(Pin::kTopLeft, {kMargin, -kMargin}, {190, 52}));
    AddElement(hud, "TaskDock", Pinned(Pin::kTop, {0, -72}, {470, 84}));
    // The icons of its bars stand out of them by up to 14 units as they pulse.
    FitContent(AddColumn(hud, "StatusDock", Pinned(Pin::kTop, {0, -kBelowTask}, {300, 0}), 18));
    AddElement(hud, "WeaponDock", Pinned(Pin::kBottomLeft, {kMargin, 24}, {150, 150}));

    FitContent(AddColumn(hud, "Left", Pinned(Pin::kTopLeft, {kMargin, -kBelowTask}, {kButtonSize.x, 0}), 14));
    FitContent(AddColumn(hud, "Right", Pinned(Pin::kBottomRight, {-kMargin, 32}, {kButtonSize.x, 0}), 14));
    // Has a fixed size, unlike the two button columns, because the button in it has no caption and
    // takes its size from this element.
    AddElement(hud, "Corner", Pinned(Pin::kTopRight, {-kMargin, -kMargin}, {52, 54}));
    AddElement(hud, "FreeDock");
}

}  // namespace

void AddHud(GamePlayController& game) {
    game.floatingJoystickPanel = AddScreen(game.object(), "JoystickPanel", CanvasOrder::kJoystick);
    game.floatingJoystick = AddJoystick(*game.floatingJoystickPanel);
    Object& hud = AddScreen(game.object(), "Hud", CanvasOrder::kHud);
    // Both components must be there before anything else uses the display: ShowOnHudWhile puts its
    // rules into HudReveals, and HideHudUnder passes the canvas group to a HudCover.
    hud.Add<HudReveals>();
    hud.Add<CanvasGroup>();
    Object& balances = AddRow(hud, "Balances", Pinned(Pin::kTopRight, {-74, -19}, {250, 38}), 10, Pin::kRight);
    Object& goods = FitContent(AddColumn(hud, "Goods", Pinned(Pin::kTopRight, {-kMargin, -kBelowTask}, {100, 0}), 6));
    hud.Add<HudCounters>(game, balances, goods);
    for (Object* counters : {&balances, &goods}) {
        ShowOnHudWhile(game, *counters, [&game] { return game.currentScene != CurrentScene::SeaBattle; });
    }
    AddDocks(hud);
    ShowOnHudWhile(game, goods, [&game] { return game.currentScene != CurrentScene::SeaBattle; });
}

Object& GetHudDock(GamePlayController& game, HudDock dock) {
    // The enumerator's own name makes the path, so HudDock::Status leads to "StatusDock", and
    // renaming an enumerator breaks the lookup.
    return *Hud(game).FindChild(std::string(EnumName(dock)) + "Dock");
}

Button& AddHudButton(GamePlayController& game, HudButton which) {
    // The table is indexed by the enum's value, so its rows must stay in the order of HudButton.
    const ButtonEntry& entry = kButtons[static_cast<int>(which)];
    Object& column = *Hud(game).FindChild(entry.column);
    // Reads HudPlace without a test, so the columns may hold nothing but buttons that were added
    // here.
    const auto standsBefore = [which](const Object* other) { return other->Get<HudPlace>()->button < which; };
    // Counted before the new button exists, as it has no HudPlace yet. With DailyRewards and Home
    // in the column, Squad finds one button before it and gets index 1, between the two, whatever
    // the order of the calls.
    const auto index = static_cast<int>(std::ranges::count_if(column.Children(), standsBefore));

    const std::string name = std::string(entry.registeredName) + "_Button";
    const Placement placement = entry.captionKey ? Sized(kButtonSize.x, kButtonSize.y) : Filling();
    Button& button = AddButton(column, name, placement, {.icon = entry.icon, .tone = entry.tone});
    Object& object = button.object();
    object.SetSiblingIndex(index);
    object.Add<HudPlace>(which);
    object.Add<PopIn>(0.3f);
    if (entry.captionKey) {
        // Moves the icon up from the centre to make room for the caption along the bottom edge.
        Element::Of(*object.FindChild("Icon")).SetPlacement(Centered(Pin::kCenter, {0, 7}, {58, 58}));
        AddLabel(object, entry.captionKey, BottomStrip(20, {-6, -2}), kSmallText.OneLine());
    }
    game.uIButtonData->Register(entry.registeredName, object);
    return button;
}

Object& AddHudNotice(GamePlayController& game, std::string name, const std::string& titleKey, Tone tone, float height) {
    Object& notice = AddPanel(GetHudDock(game, HudDock::Status), std::move(name), Sized(300, height), Surface::Shade);
    notice.SetActive(false);
    // Gently, since a bigger pop would swell over the resources beside it.
    notice.Add<PopIn>(0.9f);
    Object& heading = AddImage(notice, "Heading", TopStrip(40), ButtonSprite(tone)).object();
    AddLabel(heading, titleKey, Filling({44, 2, 44, 8}), kLabelText.OneLine());
    return notice;
}

void ShowOnHudWhile(GamePlayController& game, Object& element, std::function<bool()> isOfUse) {
    // Hidden until HudReveals first asks the rule, even if the rule already holds.
    element.SetActive(false);
    Hud(game).Get<HudReveals>()->rules.push_back({element, std::move(isOfUse)});
}

void HideHudUnder(GamePlayController& game, Object& overlay) {
    overlay.Add<HudCover>(*Hud(game).Get<CanvasGroup>());
}

void HideHudSidesUnder(GamePlayController& game, Object& window) {
    window.Add<HudEclipse>(Hud(game), true);
}

void ShareScreenWithHud(GamePlayController& game, Object& window) {
    // One order below the display, so the dim lies under it and the task and the bag button stay
    // bright. As a child of the window, it comes and goes with it.
    AddBackdrop(AddScreen(window, kUnderHud, CanvasOrder::kHud - 1));
    window.Add<HudEclipse>(Hud(game), false);
}

bool IsScreenSharedWithHud() {
    // The canvas's name is the only mark of such a window, so no other canvas may bear it.
    return std::ranges::any_of(Canvas::Live(),
                               [](const Canvas* canvas) { return canvas->object().Name() == kUnderHud; });
}

}  // namespace tide
