/*
 * Builds progress bars and draggable sliders from one Slider component. Both get their track and
 * coloured fill from MakeTrack, store the fill in the slider and then set the value to 0 without
 * notifying listeners.
 */
#include "content/windows/kit/bars.h"

#include <algorithm>

#include "content/windows/kit/labels.h"
#include "content/windows/kit/panels.h"
#include "engine/scene/object.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace tide {
namespace {

/// Draws a track on `object`, and answers the part that fills it.
Element& MakeTrack(Object& object, Tone tone) {
    // The rim is 16% of the height but at most 3: a bar 10 high gets 1.6, one 30 high gets 3. A
    // height of 0 or less means the parent stretches it, so 3 is used.
    const float height = Element::Of(object).size.y;
    object.Add<Image>(BarTrackSprite());
    Object& inside = AddElement(object, "Inside", Filling(height > 0 ? std::min(height * 0.16f, 3.0f) : 3));
    // The fill's sprite is a little grey, to leave room for its shine.
    return Element::Of(AddImage(inside, "Fill", Filling(), BarFillSprite(), ToneColor(tone).Shade(1.12f)).object());
}

}  // namespace

Slider& AddBar(Object& parent, std::string name, const Placement& placement, Tone tone) {
    Slider& bar = AddElement(parent, std::move(name), placement).Add<Slider>();
    bar.fill = MakeTrack(bar.object(), tone);
    bar.SetValueSilently(0);
    return bar;
}

Text& AddBarText(Slider& bar, float fontSize) {
    // The negative inset lets the text box reach 4 units past the bar above and below, so thin
    // bars can carry words.
    return AddText(bar.object(), "Value", Filling({6, -4}), kSmallText.Size(fontSize).OneLine());
}

Slider& AddSlider(Object& parent, std::string name, const Placement& placement, Tone tone) {
    constexpr Vec2 kHandleSize(36, 46);
    Slider& slider = AddElement(parent, std::move(name), placement).Add<Slider>();
    const Placement across{Pin::kLeft, Pin::kRight, Pin::kCenter, {}, {-kHandleSize.x / 2, 24}};
    slider.fill = MakeTrack(AddElement(slider.object(), "Track", across), tone);
    // Insets the handle's path by half its width, so it stays within the slider at both ends. On a
    // slider 200 wide the handle's centre runs from 18 to 182, while the track spans 9 to 191.
    Object& travel = AddElement(slider.object(), "Travel", Filling({kHandleSize.x / 2, 0}));
    slider.handle = Element::Of(
        AddImage(travel, "Handle", Centered(Pin::kLeft, {}, kHandleSize), ButtonSprite(Tone::Blue)).object());
    slider.SetValueSilently(0);
    return slider;
}

}  // namespace tide
