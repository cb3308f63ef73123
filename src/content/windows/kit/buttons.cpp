/*
 * Builds the kit's tappable parts: buttons, toggles, tabs, badges and the joystick. AddButton
 * draws the background, lets MakeButton add the behaviour and AddFace the contents; AddTab builds
 * on AddButton. The tick plays on press, while a tab changes its colours on click.
 */
#include "content/windows/kit/buttons.h"

#include "content/windows/kit/labels.h"
#include "content/windows/kit/motion.h"
#include "content/windows/kit/panels.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/find.h"
#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/image.h"
#include "game/core/sound/sound_manager.h"

namespace tide {
namespace {

/// The face of a button: above its lip, and clear of its outline.
constexpr Insets kFace{8, 6, 8, 11};
constexpr Tone kLitTab = Tone::Gold;
constexpr Tone kUnlitTab = Tone::Wood;

/// Soft, since what the button does often has a sound of its own.
void PlayTick() {
    // Without a SoundManager or a sound source the press simply stays silent.
    const SoundManager* sounds = FindFirst<SoundManager>();
    if (sounds && sounds->soundSource) sounds->soundSource->PlayOneShot({"tap"});
}

// Writable words are plain text that starts empty; the others are localized labels, which would
// overwrite anything their owner wrote when the language changes.
void AddWords(Object& face, const ButtonLook& look, const TextStyle& style) {
    if (look.writable) {
        AddText(face, "Text", Filling(), style);
    } else {
        AddLabel(face, look.key, Filling(), style);
    }
}

// Chooses between three layouts: an icon alone, words alone, or both in a row. With no key, no
// icon and no writable words, an empty icon is still made, whose sprite can be set later.
void AddFace(Object& button, const ButtonLook& look, float height) {
    const TextStyle style = kLabelText.Size(look.fontSize);
    if (look.key.empty() && !look.writable) {
        // A square button 60 high gets a margin of 8.4 and a round one 12. Stretched buttons have
        // no height of their own here, so 56 stands in.
        const float margin = (height > 0 ? height : 56) * (look.round ? 0.2f : 0.14f);
        // Taking 2.5 from the top and adding it at the bottom lifts the icon off the lip without
        // changing its size.
        AddIcon(button, look.icon, Filling({margin, margin - 2.5f, margin, margin + 2.5f}));
    } else if (look.icon.empty()) {
        AddWords(AddElement(button, "Face", Filling({12, kFace.top, 12, kFace.bottom})), look, style);
    } else {
        Object& face = AddRow(button, "Face", Filling(kFace), 6);
        AddIcon(face, look.icon, Sized(look.fontSize * 1.5f, 0));
        // The text is as wide as its words, so the row can centre icon and words together as one
        // group.
        AddWords(face, look, style.OneLine().Growing(TextGrowth::Width));
    }
}

}  // namespace

Button& AddButton(Object& parent, std::string name, const Placement& placement, const ButtonLook& look) {
    const Sprite background = look.round ? RoundButtonSprite(look.tone) : ButtonSprite(look.tone);
    Button& button = MakeButton(AddImage(parent, std::move(name), placement, background).object());
    button.disabledSprite = look.round ? RoundButtonSprite(Tone::Grey) : ButtonSprite(Tone::Grey);
    AddFace(button.object(), look, placement.size.y);
    return button;
}

// Takes the first Text found below the button and dereferences it, so the button must have a key
// or writable words.
Text& ButtonText(const Button& button) {
    return *button.object().GetInChildren<Text>(Among::All);
}

Button& MakeButton(Object& object) {
    Element::Of(object);
    Button& button = object.Add<Button>();
    button.onPress.Subscribe(&button, PlayTick);
    return button;
}

Toggle& AddToggle(Object& parent, std::string name, const Placement& placement) {
    Object& track = AddImage(parent, std::move(name), placement, BarTrackSprite()).object();
    Object& on = AddImage(track, "On", Filling(3), BarFillSprite(), ToneColor(Tone::Green).Shade(1.08f)).object();
    // The knob covers half the inside and overlaps it a little. On a 96 x 48 toggle it is 45 + 6 =
    // 51 wide and 42 + 10 = 52 high, so it stands out 2 units above and below the track.
    AddImage(on, "Knob", {Pin::kBottom, Pin::kTopRight, Pin::kCenter, {}, {6, 10}}, ButtonSprite(Tone::Gold));
    Object& off = AddElement(track, "Off", Filling(3));
    AddImage(off, "Knob", {Pin::kBottomLeft, Pin::kTop, Pin::kCenter, {}, {6, 10}}, ButtonSprite(Tone::Grey));

    Toggle& toggle = track.Add<Toggle>();
    toggle.shownWhenOn = on;
    toggle.shownWhenOff = off;
    toggle.SetOnSilently(false);
    toggle.onPress.Subscribe(&toggle, PlayTick);
    return toggle;
}

Button& AddTab(Object& row, std::string name, const std::string& key, std::string icon) {
    // Lit only if the row is still empty, so add the tabs before anything else in that row.
    const Tone tone = row.Children().empty() ? kLitTab : kUnlitTab;
    Button& tab = AddButton(row, std::move(name), Sized(0, 0),
                            {.key = key, .icon = std::move(icon), .tone = tone, .fontSize = 20});
    tab.onClick.Subscribe(&tab, [&tab] { SelectTab(tab.object()); });
    return tab;
}

void SelectTab(Object& tab) {
    for (const Object* sibling : tab.Parent()->Children()) {
        // Children without a Button are skipped, but any other button in the row is repainted as
        // an unlit tab. This changes colours only and raises no click, so showing the matching
        // page is left to the caller.
        if (sibling->Get<Button>()) sibling->Get<Image>()->sprite = ButtonSprite(sibling == &tab ? kLitTab : kUnlitTab);
    }
}

Text& AddBadge(Object& parent, std::string text) {
    Object& badge =
        AddImage(parent, "Badge", Centered(Pin::kTopRight, {-7, -7}, {30, 30}), RoundButtonSprite(Tone::Red)).object();
    // Keeps a row or column that carries the badge from placing it as one more child.
    badge.Get<Element>()->ignoresLayout = true;
    badge.Add<IdleMotion>(IdleMotion::Kind::Pulse);
    return AddText(badge, "Count", Filling({4, 3, 4, 5}), kSmallText.OneLine(), std::move(text));
}

FloatingJoystick& AddJoystick(Object& parent) {
    // Lives until the function returns, by which time the joystick's base and knob are set.
    const Wiring wiring;
    FloatingJoystick& joystick = AddElement(parent, "Joystick").Add<FloatingJoystick>();
    Object& base =
        AddImage(joystick.object(), "Base", Sized(156, 156), DiscSprite(), palette::kInk.WithAlpha(0.25f)).object();
    AddImage(base, "Rim", Filling(), RingSprite(), kWhite.WithAlpha(0.6f));
    joystick.base = Element::Of(base);
    joystick.knob = Element::Of(AddImage(base, "Knob", Sized(72, 72), RoundButtonSprite(Tone::Blue)).object());
    return joystick;
}

}  // namespace tide
