/*
 * Checks that references to a tracked object empty when it dies, and that an event can be raised
 * while its listeners change or the event itself is deleted.
 */
#include "engine/core/ref.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/event.h"

namespace tide {
namespace {

struct Thing : Tracked {};

TEST(Ref, EveryCopyEmptiesWithItsTarget) {
    auto thing = std::make_unique<Thing>();
    const Ref<Thing> ref = *thing;
    const Ref<Tracked> base = ref;
    EXPECT_EQ(base, thing.get());

    thing = std::make_unique<Thing>();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
}

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
    Event<> event;
    Thing first, removed, added;
    auto dying = std::make_unique<Thing>();
    std::string calls;
    event.Subscribe(&first, [&] {
        calls += "first ";
        // The callback goes on using its captures after this, so unsubscribing must not destroy
        // the running function.
        event.Unsubscribe(&first);
        event.Unsubscribe(&removed);
        dying.reset();
        event.Subscribe(&added, [&] { calls += "added "; });
    });
    event.Subscribe(&removed, [&] { calls += "removed "; });
    event.Subscribe(dying.get(), [&] { calls += "dead "; });

    event.Raise();
    EXPECT_EQ(calls, "first ");
    event.Raise();
    EXPECT_EQ(calls, "first added ");
}

TEST(Event, AListenerMayDeleteTheEvent) {
    auto event = std::make_unique<Event<int>>();
    Thing thing;
    int sum = 0;
    for (int i = 0; i < 2; ++i) {
        // Both subscriptions would add 5. The first deletes the event, so the second must not run,
        // and the sum stays 5, not 10.
        event->Subscribe(&thing, [&](int value) {
            sum += value;
            event.reset();
        });
    }
    event->Raise(5);
    EXPECT_EQ(sum, 5);
}

}  // namespace
}  // namespace tide
