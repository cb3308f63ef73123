/*
 * Finds interface elements by path, waits until one can be pressed, and sends taps and drags. Both
 * forms of Tap hand TapFound a search that is repeated while it waits, so an element may appear
 * late or vanish. TapFound gets a pixel from TapPoint, has ScrollToward move the list when there
 * is none, and taps once the pixel holds still.
 */
#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "engine/scene/find.h"
#include "engine/ui/element.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "tests/play/autoplayer.h"

namespace tide {
namespace {

using Kind = InputEvent::Kind;

/// What a person needs to see what a tap did, which also lets windows finish opening.
constexpr float kPauseAfterTap = 0.1f;

// Climbs from the object, taking a name off the end of the path at each match and passing over
// levels that do not match. For "Settings/Close", a Close inside a Panel inside Settings is
// accepted: Close is taken off, Panel is skipped, and Settings empties the path.
bool HasAncestors(const Object* object, std::string_view path) {
    for (; object && !path.empty(); object = object->Parent()) {
        const std::size_t slash = path.rfind('/');
        if (object->Name() == path.substr(slash + 1)) path = path.substr(0, slash == path.npos ? 0 : slash);
    }
    return path.empty();
}

/// The pixel at which a press reaches `object`, when there is one.
std::optional<Vec2> TapPoint(const Object& object) {
    const Element* element = object.Get<Element>();
    if (!element) return {};
    const Rect visible = element->VisibleScreenRect();
    if (visible.IsEmpty()) return {};
    const PointerHandler* handler = Interface::HandlerAt(visible.Center());
    if (!handler || !handler->IsUsable()) return {};
    // The handler may lie inside the object, as a button in a named panel does, or be the nearest
    // one above it, as for a label on a button. Any other handler means that something covers the
    // object.
    const bool related = handler->object().IsWithin(object) || object.GetInParent<PointerHandler>() == handler;
    return related ? std::optional(visible.Center()) : std::nullopt;
}

}  // namespace

std::vector<Object*> Autoplayer::FindShown(std::string_view path) const {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    std::vector<Object*> found = FindAllNamed(path.substr(path.rfind('/') + 1));
    std::erase_if(found,
                  [path](const Object* object) { return !object->Get<Element>() || !HasAncestors(object, path); });
    return found;
}

bool Autoplayer::CanTap(const Object& element) const {
    return TapPoint(element).has_value();
}

bool Autoplayer::CanTap(std::string_view path) const {
    return std::ranges::any_of(FindShown(path), [this](const Object* element) { return CanTap(*element); });
}

void Autoplayer::Tap(std::string_view path, float timeout) {
    TapFound(
        path, [&] { return FindShown(path); }, timeout);
}

void Autoplayer::Tap(Object& element, float timeout) {
    const std::string name = element.Name();
    // The reference is checked at each look, so an element destroyed during the wait is no longer
    // found, and is not touched through a dangling pointer.
    const auto find = [kept = Ref<Object>(element)] { return kept ? std::vector{kept.Get()} : std::vector<Object*>(); };
    TapFound(name, find, timeout);
}

void Autoplayer::TapFound(std::string_view what, const std::function<std::vector<Object*>()>& find, float timeout) {
    LiftFinger();
    std::optional<Vec2> point;
    // Aims only at what holds still, as a window that is opening would slip from under the finger.
    const auto hasSettled = [&] {
        // Clearing the point makes an element that vanished settle anew. A window seen at heights
        // 300, 290 and 290 is accepted at the third look, having moved less than a pixel since the
        // second.
        const std::optional<Vec2> earlier = std::exchange(point, std::nullopt);
        for (const Object* element : find()) {
            if (!point) point = TapPoint(*element);
        }
        return point && earlier && Length(*point - *earlier) < 1;
    };
    const auto lookForIt = [&] {
        if (const std::vector<Object*> found = find(); !point && !found.empty()) ScrollToward(*found.front());
    };
    KeepOn(fmt::format("\"{}\" to be within reach of a tap", what), hasSettled, lookForIt, timeout);
    TapAt(*point);
}

void Autoplayer::ScrollToward(const Object& element) {
    const ScrollView* list = element.GetInParent<ScrollView>();
    if (!list || !element.Get<Element>()) return;
    const Rect view = list->object().Get<Element>()->VisibleScreenRect();
    const Vec2 target = element.Get<Element>()->ScreenRect().Center();
    if (view.IsEmpty() || view.Contains(target)) return;
    const Vec2 axis = list->horizontal ? Vec2(1, 0) : Vec2(0, 1);
    // Half of the stroke lies on either side of the view's center. In a view 400 high, a target
    // 100 away gives a half of 50 and a drag of 100; one 1000 away is cut to 160, a drag of 320,
    // and later looks drag again.
    const Vec2 halfStroke = glm::clamp((target - view.Center()) / 2.0f, view.Size() * -0.4f, view.Size() * 0.4f) * axis;
    Drag(view.Center() + halfStroke, view.Center() - halfStroke);
}

void Autoplayer::TapAt(Vec2 pixel) {
    LiftFinger();
    Touch(Kind::PointerDown, pixel);
    // Wait lifts the finger before it lets time pass, and that release completes the tap.
    Wait(kPauseAfterTap);
}

void Autoplayer::Drag(Vec2 fromPixel, Vec2 toPixel, float seconds) {
    LiftFinger();
    Touch(Kind::PointerDown, fromPixel);
    // Once the time is up, the exact end pixel is sent, which is what ends the loop.
    for (const double start = SecondsPlayed(); finger_ != toPixel;) {
        const auto progress = static_cast<float>((SecondsPlayed() - start) / seconds);
        Touch(Kind::PointerMove, progress < 1 ? Lerp(fromPixel, toPixel, progress) : toPixel);
    }
    // Resting before the lift keeps a list from being flung on.
    RunSeconds(kPauseAfterTap);
    LiftFinger();
}

}  // namespace tide
