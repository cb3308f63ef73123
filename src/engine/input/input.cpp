/*
 * Turns the platform's events into input state that holds still for a whole frame. Poll queues new
 * events behind any left over, clears what belonged to the last frame, and applies events until
 * the pointer is pressed or released. The rest wait in the queue for later frames.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>

#include "engine/core/statics.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"

namespace tide {
namespace {

using Kind = InputEvent::Kind;
using Key = InputEvent::Key;

struct InputState {
    Pointer pointer;
    std::set<Key> keys;
    std::set<Key> pressedKeys;
    std::deque<InputEvent> queue;

    void Apply(const InputEvent& event) {
        switch (event.kind) {
            case Kind::PointerDown:
                pointer.position = event.position;
                // A press starts a new gesture, so the jump to where a finger lands does not count
                // as movement.
                pointer.delta = {};
                pointer.held = pointer.pressed = true;
                break;
            case Kind::PointerUp:
                // An up without a held press is not a release. Falling through adds the last
                // stretch of movement to the delta.
                pointer.released = pointer.held;
                pointer.held = false;
                [[fallthrough]];
            case Kind::PointerMove:
                pointer.delta += event.position - pointer.position;
                pointer.position = event.position;
                break;
            case Kind::Wheel: pointer.wheel += event.wheel; break;
            case Kind::KeyDown:
                // The insert fails for a key already held, so repeated key-downs do not count as
                // new presses.
                if (keys.insert(event.key).second) pressedKeys.insert(event.key);
                break;
            // pressedKeys keeps the key, so one that goes down and up within a frame is still
            // seen.
            case Kind::KeyUp: keys.erase(event.key); break;
            case Kind::Quit: Engine::Current().RequestQuit(); break;
        }
    }

    float Axis(Key negative, Key positive) const {
        return (keys.contains(positive) ? 1.0f : 0.0f) - (keys.contains(negative) ? 1.0f : 0.0f);
    }
};

}  // namespace

const Pointer& Input::GetPointer() {
    return Static<InputState>().pointer;
}

Vec2 Input::KeyDirection() {
    const InputState& state = Static<InputState>();
    // Opposite keys cancel to zero; right and up together give about (0.71, 0.71), not (1, 1).
    return Normalized(Vec2(state.Axis(Key::Left, Key::Right), state.Axis(Key::Down, Key::Up)));
}

bool Input::InspectKeyPressed() {
    return Static<InputState>().pressedKeys.contains(Key::Inspect);
}

Vec2 Input::ScreenSize() {
    return Platform::Current().GetDisplay().Size();
}

void Input::Poll() {
    InputState& state = Static<InputState>();
    for (const InputEvent& event : Platform::Current().PollEvents()) state.queue.push_back(event);

    // A press or a release ends this frame's events, so that each is seen, and seen where it happened.
    Pointer& pointer = state.pointer;
    // Position and held carry over; delta, wheel, pressed and released fall back to their
    // defaults.
    pointer = {.position = pointer.position, .held = pointer.held};
    state.pressedKeys.clear();
    // For a tap queued as down, up, this frame takes the down and stops; the up is applied on the
    // next poll.
    while (!state.queue.empty() && !pointer.pressed && !pointer.released) {
        state.Apply(state.queue.front());
        state.queue.pop_front();
    }
}

}  // namespace tide
