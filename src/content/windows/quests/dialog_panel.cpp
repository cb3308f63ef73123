/*
 * Builds the panel in which the story's characters talk, and gives it to the game controller. Each
 * speaker has a line prefab that holds a copy of his description and builds a bubble, a name and a
 * framed portrait when instantiated. Portraits are rendered from the figures on first use and then
 * shared through a cache. While the panel is active, a component on its screen moves the column of
 * lines between the foot and the top.
 */
#include "content/windows/quests/dialog_panel.h"

#include <map>
#include <optional>

#include "content/art/figures/figures.h"
#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "engine/core/statics.h"
#include "engine/render/picture.h"
#include "game/core/controller/game_play_controller.h"
#include "game/quests/tutorial/tutorial_widgets.h"

namespace tide {
namespace {

constexpr Vec2 kLineSize{516, 112};
constexpr float kPortraitSide = 104;

// The name is also the key of the portrait cache, so two speakers with one name would share the
// first one's picture.
struct Speaker {
    std::string name;  ///< Also ends the key of what he is called.
    void (*build)(Object& parent);
    Tone tone;
    bool onLeft;
};

struct Portraits {
    std::map<std::string, Sprite> byName;
};

Sprite PortraitOf(const Speaker& speaker) {
    // Looking up a new name inserts an empty sprite. The reference stays bound to that entry, so
    // the assignment below fills the cache.
    Sprite& portrait = Static<Portraits>().byName[speaker.name];
    if (portrait) return portrait;
    Object& sitter = Object::Create("Sitter");
    speaker.build(sitter);
    // The angles lie 20 degrees to either side of 180, so speakers on the left and on the right
    // are turned opposite ways.
    const PictureView view{.size = 192,
                           .angles = {6, speaker.onLeft ? 200.0f : 160.0f, 0},
                           .zoom = 1.5f,
                           .focus = {0, 0.45f},
                           .outline = palette::kInk};
    portrait = Sprite("portrait." + speaker.name, PictureOf(sitter, view));
    // Hides the figure at once, whenever its destruction takes effect.
    sitter.SetActive(false);
    Destroy(sitter);
    return portrait;
}

void BuildLine(Object& line, const Speaker& speaker) {
    Element::Of(line).SetPlacement(Sized(kLineSize.x, kLineSize.y));
    line.Add<PopIn>(0.6f);
    // Room for the portrait and a gap of 8: of the 516 units of a line, the bubble gets 404, on
    // the side away from the portrait.
    const float inset = kPortraitSide + 8;
    Object& bubble = AddPanel(line, "Bubble", Filling({speaker.onLeft ? inset : 0, 2, speaker.onLeft ? 0 : inset, 2}),
                              Surface::Bubble);
    const TextStyle nameStyle = kHeadingText.Size(18).Tint(ToneColor(speaker.tone).Shade(0.85f)).Left().OneLine();
    AddLabel(bubble, "speaker." + speaker.name, TopStrip(22, {16, 7, 16, 0}), nameStyle);

    const Placement side = Pinned(speaker.onLeft ? Pin::kLeft : Pin::kRight, {}, {kPortraitSide, kPortraitSide + 4});
    Object& frame = AddImage(line, "Frame", side, ButtonSprite(speaker.tone)).object();
    DialogScript& script = line.Add<DialogScript>();
    script.characterSprite = AddImage(frame, "Portrait", Pinned(Pin::kBottom, {0, 9}, {96, 96}), PortraitOf(speaker));
    script.dialogText =
        AddText(bubble, "Words", Filling({16, 28, 14, 9}), kBodyText.Size(21).Tint(palette::kInk).Left());
}

Prefab LinePrefab(const Speaker& speaker) {
    // Captured by value, because the callers pass temporaries that are gone before a line is
    // instantiated.
    return {"Line", [speaker](Object& line) { BuildLine(line, speaker); }};
}

/// Keeps the talk at the foot of the screen, unless a window that leaves the top to the task is open: then the talk
/// goes up there, as what it is about lies in the window's lower part, such as the workbench's buttons.
class TalkPlacement : public Component {
public:
    explicit TalkPlacement(Object& lines) : lines_(lines) {}

private:
    // Placing it here too means that a talk does not open in the position left over from the last
    // one.
    void OnEnable() override { Place(); }
    void OnFrame() override { Place(); }

    void Place() {
        const bool above = IsScreenSharedWithHud();
        // `above_` starts empty, which equals neither true nor false, so the first call sets a
        // placement. After that, the element is touched only when the answer changes.
        if (above == above_) return;
        above_ = above;
        Element::Of(*lines_).SetPlacement(above ? Pinned(Pin::kTop, {0, -10}, {kLineSize.x, 0})
                                                : Pinned(Pin::kBottom, {0, 76}, {kLineSize.x, 0}));
    }

    Ref<Object> lines_;
    std::optional<bool> above_;
};

}  // namespace

void AddDialogPanel(GamePlayController& game) {
    Object& screen = AddScreen(game.object(), "DialogPanel", CanvasOrder::kDialog);
    screen.SetActive(false);
    // The tap that moves the talk along must not press what lies beneath.
    AddBackdrop(screen, 0);
    HideHudUnder(game, screen);

    DialogPanelScript& panel = screen.Add<DialogPanelScript>();
    game.dialogPanelScript = panel;
    panel.lines = FitContent(AddColumn(screen, "Lines", {}, 4));
    // Needs the column to exist. It also gives the column its real placement, which is why that
    // was created with an empty one.
    screen.Add<TalkPlacement>(*panel.lines);
    panel.mainCharacterText = LinePrefab({"castaway", [](Object& parent) { BuildHero(parent); }, Tone::Blue, true});
    panel.evilCharacterText =
        LinePrefab({"captain", [](Object& parent) { BuildRaider(parent, RaiderKind::Captain); }, Tone::Red, false});
    panel.evilSoldierCharacterText =
        LinePrefab({"raider", [](Object& parent) { BuildRaider(parent, RaiderKind::Unarmed); }, Tone::Purple, false});
}

}  // namespace tide
