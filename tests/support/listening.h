#pragma once

#include <cstdlib>
#include <string>
#include <thread>

#include <httplib.h>

namespace tide {

/// Runs a server on a free loopback port for as long as it exists.
class Listening {
public:
    explicit Listening(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        setenv("no_proxy", "127.0.0.1", 1);
        thread_ = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Listening() { server_.stop(); }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

}  // namespace tide
