// A loopback test server in a child process, so that a benchmark's client and server do not
// share a process: the child serves until the parent closes its end of the pipe.
//
//   ForkedServer server({{"/page", CannedResponse::Ok(page)}});
//   ... fetch server.url("/page") ...
//
// Make it before the benchmark starts threads of its own: the child is a fork of the caller.
#pragma once

#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "forked_child.h"
#include "support/test_server.h"

namespace dq::bench {

class ForkedServer {
public:
    using Routes = std::vector<std::pair<std::string, dq::testing::CannedResponse>>;

    explicit ForkedServer(const Routes& routes)
        : child_([&routes](int fromParent, int toParent) { Serve(routes, fromParent, toParent); }) {}

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port()) + path;
    }
    int port() const { return child_.port(); }

private:
    [[noreturn]] static void Serve(const Routes& routes, int fromParent, int toParent) {
        {
            dq::testing::TestServer server;
            for (const auto& [target, response] : routes) server.on(target, response);
            const int port = server.port();
            if (::write(toParent, &port, sizeof port) != sizeof port) ::_exit(1);
            ::close(toParent);
            char byte;
            while (::read(fromParent, &byte, 1) > 0) {
            }
        }
        ::_exit(0);
    }

    ForkedChild child_;
};

}  // namespace dq::bench
