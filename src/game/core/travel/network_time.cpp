/*
 * Gets the UTC time from the headers of web answers, in two ways. GetUtcNowFast tries servers in
 * turn inside the caller's routine, while NetworkTime::GetUtcNow runs on a runner kept across
 * scenes and asks them all together. Both give AskServer a pointer to their own local optional,
 * and call `done` at the end, with an empty value if no server gave a time.
 */
#include "game/core/travel/network_time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/net/web.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

struct KeptRunner {
    Ref<CoroutineRunner> instance;
};

/// Leaves `time` alone unless the server gives one. The caller keeps it alive for as long as this runs.
Routine AskServer(std::string url, float timeout, std::optional<DateTime>* time) {
    const WebResponse response = co_await WebHead(url, std::ceil(timeout));
    const std::optional<DateTime> date =
        response.Succeeded() ? DateTime::FromHttpDate(response.Header("Date")) : std::nullopt;
    // Requests that run side by side share `time`, so an answer that finds it filled is dropped.
    if (!date) {
        const std::string reason = response.Succeeded() ? "the answer has no usable date" : response.error;
        Log::Warning("[NetworkTime] {} gave no time: {}", url, reason);
    } else if (!*time) {
        *time = date;
    }
}

Routine AskAllServers(std::vector<std::string> endpoints, float timeLimit, TimeCallback done) {
    std::optional<DateTime> time;
    std::vector<RoutineHandle> requests;
    for (const std::string& url : endpoints) {
        requests.push_back(CoroutineRunner::Instance().Start(AskServer(url, timeLimit, &time)));
    }
    const float deadline = Time::Now() + timeLimit;
    const auto isRunning = [](const RoutineHandle& request) { return request.IsRunning(); };
    // Also ends once no request is left running, so that failures on all sides do not use up the
    // whole limit.
    while (!time && Time::Now() < deadline && std::any_of(requests.begin(), requests.end(), isRunning)) {
        co_await NextFrame();
    }
    // The requests point at the local `time`, so they must not run on after this routine ends.
    for (RoutineHandle& request : requests) request.Stop();
    done(time);
}

}  // namespace

Routine GetUtcNowFast(std::vector<std::string> endpoints, float overallTimeout, float perRequestTimeout,
                      TimeCallback done) {
    const float began = Time::RealNow();
    std::optional<DateTime> time;
    for (const std::string& url : endpoints) {
        // The limit is looked at between requests: with 3 seconds overall and requests that take
        // 2, the second starts at 2 and may end at 4, and a third does not start.
        if (time || Time::RealNow() - began > overallTimeout) break;
        co_await AskServer(url, perRequestTimeout, &time);
    }
    done(time);
}

CoroutineRunner& CoroutineRunner::Instance() {
    CoroutineRunner* kept = Static<KeptRunner>().instance;
    return kept ? *kept : Object::Create("CoroutineRunner").Add<CoroutineRunner>();
}

void CoroutineRunner::OnCreate() {
    Ref<CoroutineRunner>& kept = Static<KeptRunner>().instance;
    if (kept) return Destroy(object());
    kept = this;
    object().KeepAcrossScenes();
}

void NetworkTime::GetUtcNow(std::vector<std::string> endpoints, float timeLimit, TimeCallback done) {
    CoroutineRunner::Instance().Start(AskAllServers(std::move(endpoints), timeLimit, std::move(done)));
}

}  // namespace tide
