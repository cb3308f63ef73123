/*
 * Answers requests at once with a finished response made from the clock, unless a relay is set to
 * take them.
 */
#include "engine/net/local_time_network.h"

#include "engine/core/date_time.h"
#include "engine/platform/platform.h"

namespace tide {
namespace {

class FinishedTransfer final : public Transfer {
public:
    explicit FinishedTransfer(WebResponse response) : response_(std::move(response)) {}

    // Returns a copy, so polling again gives the same response.
    std::optional<WebResponse> Poll() override { return response_; }

private:
    WebResponse response_;
};

}  // namespace

std::unique_ptr<Transfer> LocalTimeNetwork::Send(const WebRequest& request) {
    // Tested before the relay, so that being offline cuts that off too.
    if (!online_) return std::make_unique<FinishedTransfer>(WebResponse{.error = "No connection"});
    if (relay_) return relay_->Send(request);
    const DateTime now = DateTime::From(clock_.UtcNow());
    WebResponse response{.status = 200, .headers = {{"Date", now.ToHttpDate()}}};
    // As in HTTP, a HEAD request gets headers but no body.
    if (request.method == WebRequest::Method::Get) response.body = R"({"dateTime":")" + now.ToText() + R"("})";
    return std::make_unique<FinishedTransfer>(std::move(response));
}

}  // namespace tide
