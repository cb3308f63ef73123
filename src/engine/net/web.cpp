/*
 * Lets a routine await a web request: WebWait sends it on construction, then polls it through
 * WaitUntil.
 */
#include "engine/net/web.h"

#include "engine/core/text.h"
#include "engine/platform/platform.h"

namespace tide {

std::string_view WebResponse::Header(std::string_view name) const {
    // When a header is repeated, the first one wins.
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return {};
}

WebWait::WebWait(const WebRequest& request) : transfer_(Platform::Current().GetNetwork().Send(request)) {}

void WebWait::await_suspend(std::coroutine_handle<> routine) {
    // Once a response is stored, Poll is not called again. The condition holds `this`, so the
    // WebWait must stay in place until the routine resumes.
    WaitUntil([this] { return response_ || (response_ = transfer_->Poll()); }).await_suspend(routine);
}

WebWait WebGet(std::string url, float timeoutSeconds) {
    return WebWait({WebRequest::Method::Get, std::move(url), timeoutSeconds});
}

WebWait WebHead(std::string url, float timeoutSeconds) {
    return WebWait({WebRequest::Method::Head, std::move(url), timeoutSeconds});
}

bool IsNetworkReachable() {
    return Platform::Current().GetNetwork().IsReachable();
}

}  // namespace tide
