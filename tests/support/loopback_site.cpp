/*
 * Routes test hosts to the site's TestServer for as long as the site lives. The constructor routes
 * each given host, route records every (host, port) pair it hands to RouteToLoopback, and the
 * destructor removes exactly those pairs.
 */
#include "support/loopback_site.h"

#include "web/loopback_routes.h"

namespace dq::testing {

LoopbackSite::LoopbackSite(std::initializer_list<std::string> hosts) {
    for (const std::string& host : hosts) route(host);
}

LoopbackSite::~LoopbackSite() {
    for (const auto& [host, port] : routes_) web::testing::RemoveRoute(host, port);
}

void LoopbackSite::route(const std::string& host) {
    // rfind takes the last colon, so "name:8443" splits into "name" and 8443. A bare name gets
    // ports 80 and 443, both pointing at the server's one port.
    const std::size_t colon = host.rfind(':');
    if (colon == std::string::npos) {
        for (const int port : {80, 443}) {
            web::testing::RouteToLoopback(host, port, server.port());
            routes_.emplace_back(host, port);
        }
        return;
    }
    const std::string name = host.substr(0, colon);
    // stoi throws on a port that is not a number, before anything is routed or recorded.
    const int port = std::stoi(host.substr(colon + 1));
    web::testing::RouteToLoopback(name, port, server.port());
    routes_.emplace_back(name, port);
}

}  // namespace dq::testing
