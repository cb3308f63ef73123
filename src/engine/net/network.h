#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tide {

struct WebRequest {
    enum class Method { Get, Head };

    Method method = Method::Get;
    std::string url;
    float timeoutSeconds = 10;  ///< Real time, for the whole exchange.
};

struct WebResponse {
    /// Why there is no usable answer: no connection, a time-out, an error status, a body that is too long.
    std::string error;
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    bool Succeeded() const { return error.empty(); }
    /// Names are matched ignoring case. Empty when there is no such header.
    std::string_view Header(std::string_view name) const;
};

/// A request under way. Deleting it gives the request up.
class Transfer {
public:
    virtual ~Transfer() = default;

    /// Does the work that can be done without waiting, and hands over the response once there is one.
    virtual std::optional<WebResponse> Poll() = 0;
};

/// The platform's way to the internet.
class Network {
public:
    virtual ~Network() = default;

    /// Whether the device is on any network; a request can fail all the same.
    virtual bool IsReachable() const = 0;
    virtual std::unique_ptr<Transfer> Send(const WebRequest& request) = 0;
};

}  // namespace tide
