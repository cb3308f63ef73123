/*
 * Lets a routine await web requests against the test device's network and clock, first while the
 * game is paused and then offline. Asker runs the requests one after the other and collects the
 * responses, and the test runs the engine until enough have arrived. TimeReply reads the time from
 * the JSON body.
 */
#include "engine/net/web.h"

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/storage/record.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

struct TimeReply {
    DateTime dateTime;

    void Describe(Fields& fields) { fields("dateTime", dateTime); }
};

struct Asker : Component {
    std::vector<WebResponse> responses;

    Routine Ask() {
        // Names under .invalid are reserved and resolve nowhere, so an answer has to come from the
        // test network.
        responses.push_back(co_await WebHead("https://time.invalid", 2));
        responses.push_back(co_await WebGet("https://time.invalid", 2));
    }
};

TEST(Web, RoutinesAwaitLocalTimeEvenWhilePaused) {
    TestEngine engine;
    // Moves the date well away from the real one, so an answer made from the computer's own clock
    // would be noticed.
    engine.Device().GetClock().SkipDate(std::chrono::days(3));
    Time::SetScale(0);
    auto& asker = Object::Create("Asker").Add<Asker>();
    const DateTime asked = DateTime::UtcNow();
    asker.Start(asker.Ask());
    ASSERT_TRUE(engine.RunUntil([&] { return asker.responses.size() == 2; }));

    // HTTP dates hold whole seconds only, so this equality needs the test clock to stand on a
    // whole second.
    EXPECT_EQ(DateTime::FromHttpDate(asker.responses[0].Header("Date")), asked);
    TimeReply reply;
    ASSERT_TRUE(FromJson(asker.responses[1].body, reply));
    EXPECT_TRUE(reply.dateTime >= asked && reply.dateTime <= DateTime::UtcNow());

    engine.Device().GetNetwork().SetOnline(false);
    asker.Start(asker.Ask());
    // Waits for the third response only: the failed request is handed to the routine like any
    // other answer.
    ASSERT_TRUE(engine.RunUntil([&] { return asker.responses.size() == 3; }));
    EXPECT_FALSE(asker.responses[2].Succeeded());
    EXPECT_FALSE(IsNetworkReachable());
}

}  // namespace
}  // namespace tide
