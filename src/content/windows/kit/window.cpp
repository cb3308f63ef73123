/*
 * Assembles windows from a screen canvas, an optional backdrop, a framed panel, a body and a
 * ribbon, and offers the canvas, backdrop and ribbon separately for other screens. Content goes
 * either into the body or, after `FitToRows`, straight into the panel. `AddBackdrop` and
 * `IsScreenDimmed` are tied by the child name "Backdrop", so the two must change together.
 */
#include "content/windows/kit/window.h"

#include <algorithm>

#include "content/windows/kit/buttons.h"
#include "content/windows/kit/labels.h"
#include "content/windows/kit/motion.h"
#include "content/windows/kit/panels.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "game/quests/guidance/mission_pointer_ui.h"

namespace tide {
namespace {

constexpr Insets kBodyInsets{26, 52, 26, 32};

constexpr float kCloseSize = 56;
/// Units between the cross and the side of a narrow screen, so that neither a rounded corner nor the frame of a
/// phone's case gets in the way of a thumb.
constexpr float kCloseFromEdge = 18;

Button* AddCloseButton(Object& root, Object& panel, const WindowOptions& options) {
    if (options.closing == Closing::None) return nullptr;
    // The cross overhangs the corner of the panel, unless the panel is so wide that it would crowd the screen's edge.
    const float besideEdge = (Canvas::kDesignSize.x - options.size.x) / 2;
    // The inset is that of the cross's centre. With 30 units beside the panel, 28 + 18 - 30 = 16,
    // so the minimum of 22 holds; with 12 units it becomes 34.
    const float inset = std::max(22.0f, kCloseSize / 2 + kCloseFromEdge - besideEdge);
    Button& close = AddButton(panel, options.closeName, Centered(Pin::kTopRight, {-inset, -10}, Vec2(kCloseSize)),
                              {.icon = "close", .tone = Tone::Red, .round = true});
    if (options.closing == Closing::Hides) close.onClick.Subscribe(&root, [&root] { root.SetActive(false); });
    return &close;
}

}  // namespace

Window AddWindow(Object& parent, std::string name, const WindowOptions& options) {
    Object& root = AddScreen(parent, std::move(name), options.order);
    root.SetActive(false);
    // The backdrop must be added before the panel, as later siblings are drawn over earlier ones.
    if (options.modal) AddBackdrop(root);

    Object& panel = AddPanel(root, "Panel", Pinned(options.pin, options.offset, options.size), Surface::Window);
    panel.Add<PopIn>();
    Object& body = AddElement(panel, "Body", Filling(kBodyInsets));
    // Leaves 55 units at either side until the cap is met: a 480 wide panel gets a ribbon of 370,
    // and from 500 on it stays at 390.
    const float ribbonWidth = std::min(options.size.x - 110, 390.0f);
    Text& title = AddRibbon(panel, options.titleKey, Centered(Pin::kTop, {0, -6}, {ribbonWidth, 72}), options.tone);
    return {root, panel, body, title, AddCloseButton(root, panel, options)};
}

Object& FitToRows(const Window& window, float spacing) {
    // Call this before adding rows. The children present now, namely the body, ribbon and cross,
    // keep their own placement, while those added later are stacked by the column. The column
    // takes the body's insets, so rows stay clear of the ribbon.
    for (Object* part : window.panel.Children()) Element::Of(*part).ignoresLayout = true;
    return FitContent(MakeColumn(window.panel, spacing, kBodyInsets));
}

Object& AddScreen(Object& parent, std::string name, int order) {
    Object& screen = AddElement(parent, std::move(name));
    screen.Add<Canvas>().sortingOrder = order;
    return screen;
}

Object& AddBackdrop(Object& screen, float opacity) {
    Image& backdrop = AddImage(screen, "Backdrop", Filling(), {}, Color::Hex(0x12162B, opacity));
    backdrop.solid = true;
    backdrop.blocksPointer = true;
    backdrop.object().Add<MissionPointerUIWindowRelay>();
    return backdrop.object();
}

bool IsScreenDimmed() {
    for (const Canvas* canvas : Canvas::Live()) {
        const Object* backdrop =
            canvas->space == CanvasSpace::Screen ? canvas->object().FindChild("Backdrop") : nullptr;
        // A backdrop with zero opacity only stops the pointer, so it does not count as dimming.
        const Image* dim = backdrop && backdrop->IsActiveSelf() ? backdrop->Get<Image>() : nullptr;
        if (dim && dim->color.a > 0) return true;
    }
    return false;
}

Text& AddRibbon(Object& parent, const std::string& key, const Placement& placement, Tone tone) {
    Object& ribbon = AddImage(parent, "Ribbon", placement, RibbonSprite(tone)).object();
    // The side insets keep the words off the folded ends, and the deeper bottom one lifts them
    // above the middle.
    const Placement face = Filling({42, 5, 42, 18});
    return key.empty() ? AddText(ribbon, "Title", face, kTitleText.OneLine())
                       : AddLabel(ribbon, key, face, kTitleText.OneLine());
}

}  // namespace tide
