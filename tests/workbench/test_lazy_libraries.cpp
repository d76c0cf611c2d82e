// libcurl and OpenSSL stay out of the process until the first request: a start that fetches
// nothing loads none of their chain. This program links the workbench alone, as the shipped
// program does, and no test server (which would bring OpenSSL itself).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "robots/robot_signature.h"
#include "support/closed_port.h"
#include "web/fetch.h"
#include "workbench/test_main_window_fixture.h"

namespace dq::testing {
namespace {

bool Mapped(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains(library);
}

TEST_F(MainWindowTest, LibcurlAndOpenSslAreOpenedByTheFirstRequestNotAtStart) {
    open();
    window->show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(Mapped("/libcurl"));
    ASSERT_FALSE(Mapped("/libssl"));
    ASSERT_FALSE(Mapped("/libcrypto"));

    // A closed loopback port: the request fails at once and nothing leaves the machine.
    EXPECT_EQ(WebFetch("http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/"), "");
    EXPECT_TRUE(Mapped("/libcurl"));
    // The robots' signatures open OpenSSL's digests on demand (RFC 4231, test case 2).
    EXPECT_EQ(robots::HmacSha256Base64("Jefe", "what do ya want for nothing?"),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    EXPECT_TRUE(Mapped("/libcrypto"));
}

}  // namespace
}  // namespace dq::testing
