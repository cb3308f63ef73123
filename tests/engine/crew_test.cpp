/*
 * Puts a Crew through rounds of short jobs and checks what a caller of Run may rely on. The first
 * callback does a job on a numbered worker, and the second takes the finished jobs in order of
 * their numbers. Run may return only when no helper is still at work. Counters touched by several
 * threads are atomic.
 */
#include "engine/core/crew.h"

#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tide {
namespace {

// The jobs take uneven times, so that the helpers finish them out of order.
TEST(Crew, TakesEachJobInOrderOnceItIsDoneWithNoWorkerDoingTwoAtOnce) {
    constexpr int kJobs = 120;
    // With no helpers the caller does all the work alone. Size counts the caller too, so worker
    // numbers go up to 3 and fit the four slots of working.
    for (const int helpers : {0, 1, 3}) {
        Crew crew(helpers);
        ASSERT_EQ(crew.Size(), helpers + 1);
        std::vector<int> results(kJobs, -1), taken;
        std::array<std::atomic<int>, 4> working{};
        std::atomic<int> overlaps = 0, runs = 0;
        for (int round = 0; round < 3; ++round) {
            taken.clear();
            crew.Run(
                kJobs,
                [&](int job, int worker) {
                    // fetch_add gives the count before the addition, so anything but 0 means that
                    // this worker was already busy.
                    if (working[worker].fetch_add(1) != 0) ++overlaps;
                    // Pauses last 0 to 200 microseconds: job 2 sleeps 160 and job 3 only 20, so 3
                    // can be done first.
                    std::this_thread::sleep_for(std::chrono::microseconds((job * 37 % 11) * 20));
                    // The round is part of the result, so one left over from the round before is
                    // noticed: job 5 gives 0, then 5, then 10.
                    results[job] = job * round;
                    ++runs;
                    --working[worker];
                },
                [&](int job) {
                    EXPECT_EQ(results[job], job * round) << "job " << job << " taken before it was done";
                    taken.push_back(job);
                });
            // A helper that worked on after Run returned would raise the count during the pause.
            const int afterRun = runs;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            EXPECT_EQ(runs, afterRun) << "a helper was still at work after the run";
            ASSERT_EQ(std::ssize(taken), kJobs);
            for (int job = 0; job < kJobs; ++job) EXPECT_EQ(taken[job], job);
        }
        EXPECT_EQ(runs, 3 * kJobs) << helpers << " helpers";
        EXPECT_EQ(overlaps, 0);
    }
}

TEST(Crew, RunsNothingForNoJobs) {
    Crew crew(2);
    bool called = false;
    crew.Run(
        0, [&](int, int) { called = true; }, [&](int) { called = true; });
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace tide
