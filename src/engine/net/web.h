#pragma once

#include "engine/net/network.h"
#include "engine/scene/routine.h"

namespace tide {

/// A request that a routine awaits while frames go on. When the routine ends early, the request is given up.
///
///     const WebResponse response = co_await WebHead(url, 2);
///     if (response.Succeeded()) time = DateTime::FromHttpDate(response.Header("Date"));
class [[nodiscard]] WebWait {
public:
    explicit WebWait(const WebRequest& request);

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> routine);
    WebResponse await_resume() { return std::move(*response_); }

private:
    std::unique_ptr<Transfer> transfer_;
    std::optional<WebResponse> response_;
};

WebWait WebGet(std::string url, float timeoutSeconds);
WebWait WebHead(std::string url, float timeoutSeconds);

bool IsNetworkReachable();

}  // namespace tide
