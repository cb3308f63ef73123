/*
 * Checks where the game gets its time and what depends on it: travel cooldowns, the offline panel,
 * the sailing dialog and the daily rewards. The time servers are real HTTP servers on this
 * machine, reached through curl, so those tests run at real speed and end on a condition. The
 * others skip the simulated device's clock forward and launch again, which tests the saved dates
 * as well as the live ones. After a launch, objects must be looked up afresh.
 */
#include "game/core/travel/network_time.h"

#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/curl_network.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/resources_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_system.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/core/travel/dialog_window_controller.h"
#include "game/core/travel/internet_controller.h"
#include "game/core/travel/scenes_timer_script.h"
#include "game/quests/daily/daily_reward_manager.h"
#include "game/quests/daily/reward_container.h"
#include "game/sea/data/fleet.h"
#include "game/sea/data/ship_data.h"
#include "tests/support/certificates.h"
#include "tests/support/listening.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::IsEmpty;

/// Plays at about the wall clock's pace, which is what a real server keeps.
bool PlayUntil(TestEngine& engine, const std::function<bool()>& done) {
    const auto paced = [&done] {
        // Without this pause simulated time would rush ahead, and timeouts would run out before a
        // real server could answer.
        std::this_thread::sleep_for(4ms);
        return done();
    };
    return engine.RunUntil(paced, 60);
}

class TimeServers : public testing::Test {
protected:
    TimeServers() {
        const auto serve = [this](const char* path, int status, std::string date) {
            // The status and the date are captured by value, because the handler outlives this
            // constructor.
            server.Get(path, [status, date](const Request&, Response& response) {
                response.status = status;
                if (!date.empty()) response.set_header("Date", date);
            });
        };
        // Each date is different, so the time received tells which server it came from. The error
        // answer carries a good date too, to show that its status alone rules it out.
        serve("/good", 200, noon.ToHttpDate());
        serve("/later", 200, (noon + 1h).ToHttpDate());
        serve("/error", 500, (noon + 2h).ToHttpDate());
        serve("/dateless", 200, "");
        serve("/garbled", 200, "Sun, 99 Mar 99999999999 14:05:00 GMT");
        serve("/huge", 200, std::string(200'000, '9'));
        // A shared future lets any number of requests wait for the one promise.
        server.Get("/hanging", [done = release.get_future().share()](const Request&, Response&) { done.wait(); });
        // Listening starts after the paths are registered, so no request can come too early.
        host.emplace(server);
        engine.Device().GetNetwork().RelayTo(&network);
    }
    // Lets the waiting handlers return before the members are destroyed. A handler left waiting
    // would keep the server from stopping.
    ~TimeServers() override { release.set_value(); }

    std::vector<std::string> Urls(const std::vector<std::string>& paths) const {
        std::vector<std::string> urls;
        for (const std::string& path : paths) urls.push_back(host->Url(path));
        return urls;
    }

    std::optional<DateTime> Await(const std::function<void(TimeCallback)>& ask) {
        // The outer optional tells whether an answer came at all, the inner one whether it held a
        // time.
        std::optional<std::optional<DateTime>> answer;
        ask([&answer](std::optional<DateTime> time) { answer.emplace(time); });
        EXPECT_TRUE(PlayUntil(engine, [&answer] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    }

    // The default of 50 seconds is less than the 60 that PlayUntil allows, so the request gives up
    // before the test does.
    std::optional<DateTime> AskInTurn(const std::vector<std::string>& paths, float overallTimeout = 50) {
        return Await([&](TimeCallback done) {
            CoroutineRunner::Instance().Start(GetUtcNowFast(Urls(paths), overallTimeout, 0.5f, std::move(done)));
        });
    }

    const DateTime noon = *DateTime::FromText("2031-03-09T12:00:00Z");
    std::promise<void> release;
    httplib::Server server;
    std::optional<Listening> host;
    CurlNetwork network;
    TestEngine engine;
};

TEST_F(TimeServers, BadAnswersAreSkippedAndTheFirstGoodOneCounts) {
    // The five bad answers come first, so the good one is reached only by passing over them all.
    // "/later" shows that the search stops there.
    EXPECT_EQ(AskInTurn({"/error", "/dateless", "/garbled", "/huge", "/good", "/later"}), noon);
    EXPECT_EQ(AskInTurn({"/error", "/dateless"}), std::nullopt);
}

TEST_F(TimeServers, AHangingServerUsesUpTheTimeForTheRest) {
    // The first server never answers within the 0.1 seconds, so nothing is left for the good one.
    // GetUtcNow below still gets noon from the same two servers.
    EXPECT_EQ(AskInTurn({"/hanging", "/good"}, 0.1f), std::nullopt);
    EXPECT_EQ(Await([&](TimeCallback done) { NetworkTime::GetUtcNow(Urls({"/hanging", "/good"}), 50, done); }), noon);
}

TEST_F(TimeServers, EachServerThatGivesNoTimeIsLoggedWithTheReason) {
    const Credentials impostor = SelfSigned();
    httplib::SSLServer unvouched(impostor.certificate.get(), impostor.key.get());
    const Listening secure(unvouched);
    // The first server has no "/good" page and needs none, since curl refuses its self-signed
    // certificate before asking for one.
    const std::vector<std::string> urls{secure.Url("/good", "https"), host->Url("/error"), host->Url("/dateless")};
    EXPECT_EQ(Await([&](TimeCallback done) {
                  CoroutineRunner::Instance().Start(GetUtcNowFast(urls, 50, 0.5f, std::move(done)));
              }),
              std::nullopt);
    const std::string reasons[] = {"SSL peer certificate", "HTTP status 500", "the answer has no usable date"};
    for (std::size_t i = 0; i < urls.size(); ++i) {
        EXPECT_TRUE(engine.Logged(urls[i] + " gave no time: " + reasons[i])) << reasons[i];
    }
}

class Cooldowns : public testing::Test {
protected:
    /// Opens a dialog afresh, and tells whether it offers the trip.
    bool Offers(Object& dialog, Routine (ScenesTimerScript::*check)()) {
        // Closed first, so that an earlier opening cannot be taken for the result of this check.
        dialog.SetActive(false);
        game->Start((game->scenesTimerScript.Get()->*check)());
        game.RunFrames(5);
        return dialog.Get<DialogWindowController>()->actionDialog->IsActive();
    }
    bool OffersIsland() { return Offers(*game->sceneChange, &ScenesTimerScript::CheckTimerForIsland); }
    bool OffersDungeon() { return Offers(*game->dungeonDialog, &ScenesTimerScript::CheckTimerForDungeon); }

    TestGame game{PreparedSave{}};
};

TEST_F(Cooldowns, AReturnBarsOnlyItsOwnKindOfTripAndSurvivesARestart) {
    EXPECT_TRUE(OffersIsland());
    // Taken before the trip home, so the cooldown starts at this moment or slightly later.
    const DateTime returned = DateTime::UtcNow();
    game->currentScene = CurrentScene::World;
    game->scenesController->GoToBase();
    game.FinishTrip();
    game.Launch();
    EXPECT_TRUE(OffersDungeon());

    // Skips to 177 seconds after the return, less a fraction because of the rounding down. The
    // cooldown lasts 180, so 2 or 3 seconds are shown as left.
    game.Device().GetClock().SkipDate(std::chrono::floor<std::chrono::seconds>(returned + 177s - DateTime::UtcNow()));
    EXPECT_FALSE(OffersIsland());
    EXPECT_THAT(game->scenesTimerScript->islandTimerText->text, testing::MatchesRegex("00:00:0[23]"));
    // Lets the rest of the cooldown pass in play, so the text must count down to zero and stop
    // there.
    game.RunSeconds(6);
    EXPECT_EQ(game->scenesTimerScript->islandTimerText->text, "00:00:00");
    EXPECT_TRUE(OffersIsland());
}

TEST_F(Cooldowns, OfflineThePanelOpensAndARetryWaitsForTheNetwork) {
    InternetController& internet = *game->internetController;
    game.Device().GetNetwork().SetOnline(false);
    EXPECT_FALSE(OffersDungeon());
    EXPECT_FALSE(game->dungeonDialog->IsActive());

    internet.TryToConnect();
    // The retry is still waiting after 10.5 seconds and has given up a second later.
    game.RunSeconds(10.5f);
    EXPECT_TRUE(internet.loadingPanel->IsActive());
    game.RunSeconds(1);
    EXPECT_TRUE(internet.descriptionPanel->IsActive());

    // This time the network returns during the wait, and the retry must notice it and close the
    // dialog.
    internet.TryToConnect();
    game.Device().GetNetwork().SetOnline(true);
    game.RunSeconds(1.2f);
    EXPECT_FALSE(internet.noNetworkDialog->IsActive());
}

TEST(TravelDialog, OnlyAnArmedShipWithAQuarterOfItsHealthMaySail) {
    TestGame game(PreparedSave{.ship = "gull", .cannons = {"IronCannon"}});
    DialogWindowController& dialog = *game->sceneChange->Get<DialogWindowController>();
    const auto hint = [&dialog] {
        dialog.SetActionDialog();
        // Checked with every hint: the button can be pressed exactly when there is no reason
        // against sailing.
        EXPECT_EQ(dialog.SeaGoButton->interactable, dialog.SeaHintText->text.empty());
        return dialog.SeaHintText->text;
    };
    ShipInstance& ship = *game->playerShipsData->GetEquippedShip();
    // Exactly a quarter is enough. One point less is refused, and with the cannon gone as well
    // both reasons are shown, one after the other.
    ship.currentHealth = ship.baseShipData->maxHealth / 4;
    EXPECT_EQ(hint(), "");
    --ship.currentHealth;
    ship.SetCannon(nullptr, 0);
    EXPECT_EQ(hint(), Localized("0151") + Localized("0152"));
    ship.isEquipped = false;
    EXPECT_EQ(hint(), "Choose a ship");
}

class DailyRewards : public testing::Test {
protected:
    // Looked up at each call, since a launch builds a new manager, and among inactive objects too,
    // since the window may be closed.
    static DailyRewardManager& Manager() { return *FindFirst<DailyRewardManager>(Among::All); }

    std::vector<int> ClaimableDays() {
        Manager().object().SetActive(true);
        game.RunFrames(3);
        std::vector<int> days;
        for (int day = 1; const Ref<RewardContainer>& cell : Manager().rewardsObject) {
            if (cell->rewardButton->interactable) days.push_back(day);
            ++day;
        }
        return days;
    }
    // Days count from 1 and cells from 0. The event is raised directly, whatever the button's
    // state, so a repeated claim has to be refused by the manager itself.
    static void Claim(int day) { Manager().rewardsObject[day - 1]->rewardButton->onClick.Raise(); }
    void ComeBackAfter(std::chrono::hours span) {
        game.Device().GetClock().SkipDate(span);
        game.Launch();
    }

    TestGame game{PreparedSave{}};
};

TEST_F(DailyRewards, DaysOpenWithTheTimeSinceTheLastClaim) {
    EXPECT_THAT(ClaimableDays(), ElementsAre(1));
    Claim(1);
    // The second claim must pay nothing. The amount is read back from the disk, which shows that
    // the first was saved at once.
    Claim(1);
    ResourcesData_Scriptable saved;
    ASSERT_TRUE(SaveSystem::Load(save_files::kResources, saved));
    EXPECT_EQ(saved.GetResourceAmount("wood"), Manager().rewardsList[0].count);

    ComeBackAfter(23h);
    EXPECT_THAT(ClaimableDays(), IsEmpty());
    ComeBackAfter(1h);
    EXPECT_THAT(ClaimableDays(), ElementsAre(2));
    // Now 23 + 1 + 120 = 144 hours have passed since the claim, or six days, which open days 2 to
    // 7.
    ComeBackAfter(5 * 24h);
    EXPECT_THAT(ClaimableDays(), ElementsAre(2, 3, 4, 5, 6, 7));
    // Claiming the last day leaves the earlier open days to be claimed.
    Claim(7);
    EXPECT_TRUE(game.Owned("GoldenSabre"));
    Manager().object().SetActive(false);
    EXPECT_THAT(ClaimableDays(), ElementsAre(2, 3, 4, 5, 6));
}

// Each picture of the reward in a day's cell laid over the last, on black: how much of the reward shows.
float ShowingOfReward(const DailyRewardManager& manager, int day) {
    const std::string& icon = manager.rewardsList[day - 1].icon.Name();
    float shown = 0;
    for (const Image* picture : manager.rewardsObject[day - 1]->object().GetAllInChildren<Image>()) {
        if (picture->sprite.Name() != icon) continue;
        const Color tint = picture->color;
        // Ordinary alpha blending with the tint's mean as brightness. A white picture at alpha 0.5
        // shows 0.5, and a second one over it 0.5 * 0.5 + 0.5 = 0.75.
        shown = shown * (1 - tint.a) + (tint.r + tint.g + tint.b) / 3 * tint.a;
    }
    return shown;
}

TEST_F(DailyRewards, ADayToComeIsDrawnFainterThanOneThatIsClaimed) {
    ClaimableDays();
    Claim(1);
    EXPECT_LT(ShowingOfReward(Manager(), 2), ShowingOfReward(Manager(), 1));
}

TEST_F(DailyRewards, ADamagedRecordCostsNoMoreThanItsLastClaim) {
    ClaimableDays();
    Claim(1);
    ComeBackAfter(24h);
    ClaimableDays();
    Claim(2);
    // The game must have quit before the file is damaged, or it could write its own record over
    // it.
    game.Quit();
    ASSERT_TRUE(WriteFile(game.DataFolder() / "DailyRewardData.json", R"({"lastClaimDate":)"));
    ComeBackAfter(24h);
    // The claim of day 2 is lost with the damaged file. The record before it holds day 1, claimed
    // 48 hours ago, so days 2 and 3 are open.
    EXPECT_THAT(ClaimableDays(), ElementsAre(2, 3));
}

TEST_F(DailyRewards, AReplyWithoutAUsableTimeFailsAndTheNextOpeningTriesAgain) {
    const std::vector<std::string> bodies{"", "{}", R"({"dateTime":"soon"})", std::string(100'000, '['),
                                          R"({"year":2031,"dateTime":"2031-03-09T12:00:00.1234567"})"};
    // Atomic because the handler runs on a server thread. Each opening must ask once, or the
    // answers and the bodies checked below would no longer match.
    std::atomic<std::size_t> asked = 0;
    httplib::Server server;
    server.Get("/api/Time/current/zone", [&](const Request& request, Response& response) {
        if (request.get_param_value("timeZone") == "UTC") response.set_content(bodies[asked++], "application/json");
    });
    const Listening host(server);
    CurlNetwork network;
    game.Device().GetNetwork().RelayTo(&network);
    Manager().timeService = host.Url("");

    const Button& firstDay = *Manager().rewardsObject[0]->rewardButton;
    for (const std::string& body : bodies) {
        Manager().object().SetActive(false);
        Manager().object().SetActive(true);
        // Either result ends the wait, and only the last body may open the first day.
        ASSERT_TRUE(PlayUntil(game, [&] { return firstDay.interactable || Manager().failureNote->IsActive(); }));
        EXPECT_EQ(firstDay.interactable, body == bodies.back());
    }
}

TEST_F(DailyRewards, AnUntrustedServerIsToldApartFromAnUnreachableOne) {
    const Credentials impostor = SelfSigned();
    httplib::SSLServer unvouched(impostor.certificate.get(), impostor.key.get());
    const Listening secure(unvouched);
    CurlNetwork network;
    game.Device().GetNetwork().RelayTo(&network);
    // The first service fails on its certificate and the second refuses the connection. Both show
    // the same note, so the log has to tell them apart.
    for (const std::string& service : {secure.Url("", "https"), std::string("http://127.0.0.1:1")}) {
        Manager().timeService = service;
        Manager().object().SetActive(false);
        Manager().object().SetActive(true);
        ASSERT_TRUE(PlayUntil(game, [] { return Manager().failureNote->IsActive(); }));
    }
    EXPECT_TRUE(game.Logged("Failed to get server time. SSL peer certificate"));
    EXPECT_TRUE(game.Logged("Failed to get server time. Couldn't connect"));
}

}  // namespace
}  // namespace tide
