/*
 * Reads the hosts that tell the time from network.json, matching fields by the names in Describe.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/record.h"

namespace tide {

/// Where the game gets the time from.
struct NetworkHosts {
    std::vector<std::string> timeEndpoints;
    std::string timeService;

    static NetworkHosts Load() {
        NetworkHosts hosts;
        // A failed load is only logged, so callers must be ready for empty fields.
        if (const Status status = LoadData("network.json", hosts); !status) Log::Error("{}", status.Error());
        return hosts;
    }

    void Describe(Fields& fields) {
        fields("timeEndpoints", timeEndpoints);
        fields("timeService", timeService);
    }
};

}  // namespace tide
