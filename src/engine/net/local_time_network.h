#pragma once

#include "engine/net/network.h"

namespace tide {

class Clock;

/// A network for machines without one. All that the game asks of the internet is the time, so this answers every
/// request from the device's clock: in a "Date" header, and for a GET also as `{"dateTime": ...}`.
class LocalTimeNetwork final : public Network {
public:
    explicit LocalTimeNetwork(const Clock& clock) : clock_(clock) {}

    /// While offline, nothing is reachable and every request fails.
    void SetOnline(bool online) { online_ = online; }

    /// Passes requests on to `other` instead, so that a test can have a server of its own answer them.
    void RelayTo(Network* other) { relay_ = other; }

    bool IsReachable() const override { return online_; }
    std::unique_ptr<Transfer> Send(const WebRequest& request) override;

private:
    const Clock& clock_;
    Network* relay_ = nullptr;
    bool online_ = true;
};

}  // namespace tide
