// The page fetch and the request engine share the connections the program keeps: a request
// of one goes over the connection the other left open.
#include <gtest/gtest.h>

#include "support/test_server.h"
#include "web/fetch.h"
#include "web/web_request.h"

namespace dq {
namespace {

using testing::CannedResponse;
using testing::TestServer;

TEST(SharedConnections, FetchAndRequestEngineUseOneConnection) {
    TestServer server;
    server.on("/page", CannedResponse::KeptOpen(CannedResponse::Ok("page")));
    server.on("/api", CannedResponse::KeptOpen(CannedResponse::Ok("{\"url\":\"s\"}")));
    EXPECT_EQ(WebFetch(server.url("/page", true)), "page");
    EXPECT_EQ(WebRequest(server.url("/api", true)), "{\"url\":\"s\"}");
    EXPECT_EQ(WebFetch(server.url("/page", true)), "page");
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(server.connectionCount(), 1);
}

}  // namespace
}  // namespace dq
