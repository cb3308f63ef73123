#pragma once

#include <string>

#include "engine/net/network.h"

namespace tide {

/// The real internet: HTTP and HTTPS, with certificates verified and answers limited in size.
class CurlNetwork final : public Network {
public:
    static constexpr size_t kMaxResponseBytes = 1 << 20;  ///< Headers and body together.

    CurlNetwork();
    /// Trusts only the authorities whose certificates `authorities` holds, in PEM form, in place of the system's.
    explicit CurlNetwork(std::string authorities);
    CurlNetwork(const CurlNetwork&) = delete;
    CurlNetwork& operator=(const CurlNetwork&) = delete;
    ~CurlNetwork() override;

    bool IsReachable() const override;
    std::unique_ptr<Transfer> Send(const WebRequest& request) override;

private:
    std::string authorities_;
};

}  // namespace tide
