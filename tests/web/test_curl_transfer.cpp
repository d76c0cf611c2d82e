// The shared libcurl layer: any verb with its headers and body as given, certificate checks
// when asked, and transfers side by side on several threads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/case_name.h"
#include "support/closed_port.h"
#include "support/test_server.h"
#include "support/tls_identity.h"
#include "web/curl_transfer.h"

namespace dq::web {
namespace {

using dq::testing::CannedResponse;
using dq::testing::RecordedRequest;
using dq::testing::TestServer;

TEST(CurlTransfer, AnyVerbGoesWithItsHeadersAndBodyOnly) {
    TestServer server;
    server.on("/item", CannedResponse::Ok("done"));
    TransferRequest request;
    request.address = server.url("/item");
    request.verb = "PATCH";
    request.headers = "X-One: 1\r\nX-Empty:";
    request.body = Bytes("a=\0b", 4);
    const TransferResult result = PerformTransfer(request);

    EXPECT_EQ(result.code, CURLE_OK);
    EXPECT_EQ(result.body, "done");
    EXPECT_TRUE(result.headersComplete);
    EXPECT_TRUE(result.rawHeaders.starts_with("HTTP/1.1 200 OK\r\n"));
    const RecordedRequest sent = server.lastRequest();
    EXPECT_EQ(sent.requestLine, "PATCH /item HTTP/1.1");
    EXPECT_EQ(sent.body, std::string("a=\0b", 4));
    // Host and Content-Length are the only lines libcurl adds; no Accept, Expect,
    // Content-Type or User-Agent of its own.
    EXPECT_EQ(sent.headerLines,
              (std::vector<std::string>{"Host: 127.0.0.1:" + std::to_string(server.port()),
                                        "X-One: 1", "X-Empty:", "Content-Length: 4"}));
}

TEST(CurlTransfer, GetMayCarryABody) {
    TestServer server;
    server.on("/", CannedResponse::Ok("ok"));
    TransferRequest request;
    request.address = server.url("/");
    request.body = Bytes("a=1");
    PerformTransfer(request);
    EXPECT_EQ(server.lastRequest().requestLine, "GET / HTTP/1.1");
    EXPECT_EQ(server.lastRequest().body, "a=1");
}

// The test server's certificate, written to a file for the verifying client to trust.
class TrustedCaFile {
public:
    TrustedCaFile()
        : path_(std::filesystem::temp_directory_path() /
                ("dq-test-ca-" + std::to_string(::getpid()) + ".pem")) {
        std::ofstream(path_) << dq::testing::TestCertificatePem();
    }
    ~TrustedCaFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

struct CertificateCase {
    const char* name;
    bool verifyPeer;
    bool trustTestCa;
    bool reaches;
};

class CertificateCheck : public ::testing::TestWithParam<CertificateCase> {};

TEST_P(CertificateCheck, VerifiesOnlyWhenAsked) {
    const CertificateCase& c = GetParam();
    TestServer server;
    server.on("/secret", CannedResponse::Ok("token"));
    TrustedCaFile ca;
    TransferRequest request;
    request.address = "https://localhost:" + std::to_string(server.port()) + "/secret";
    request.verifyPeer = c.verifyPeer;
    if (c.trustTestCa) request.extraCaFile = ca.path();
    const TransferResult result = PerformTransfer(request);
    EXPECT_EQ(result.body, c.reaches ? "token" : "");
    EXPECT_EQ(result.code == CURLE_OK, c.reaches) << web::TransferErrorText(result.code);
    // A refused certificate stops the exchange before any request byte leaves.
    EXPECT_EQ(server.requests().size(), c.reaches ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, CertificateCheck,
    ::testing::Values(CertificateCase{"AnyAcceptedByDefault", false, false, true},
                      CertificateCase{"SelfSignedRefused", true, false, false},
                      CertificateCase{"TrustedExtraCa", true, true, true}),
    dq::testing::CaseName<CertificateCase>);

TEST(CurlTransfer, TrustedCertificateForAnotherHostIsRefused) {
    TrustedCaFile ca;
    TestServer server;
    server.on("/", CannedResponse::Ok("x"));
    TransferRequest request;
    request.address = "https://127.0.0.1:" + std::to_string(server.port()) + "/";
    request.verifyPeer = true;
    request.extraCaFile = ca.path();
    // The certificate names localhost, not 127.0.0.1: trusted but for the wrong host.
    EXPECT_NE(PerformTransfer(request).code, CURLE_OK);
    EXPECT_EQ(server.requests().size(), 0u);
}

TEST(CurlTransfer, TransfersRunSideBySideOnThreads) {
    constexpr int kThreads = 8;
    TestServer server;
    for (int i = 0; i < kThreads; ++i)
        server.on("/p" + std::to_string(i), CannedResponse::Ok(std::string(20000, char('a' + i))));
    std::vector<TransferResult> results(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            TransferRequest request;
            request.address = server.url("/p" + std::to_string(i));
            results[i] = PerformTransfer(request);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int i = 0; i < kThreads; ++i)
        EXPECT_EQ(results[i].body, std::string(20000, char('a' + i))) << "thread " << i;
}

// The waiting callback (a window's event pump) runs after every poll of at most 50 ms, not
// only when libcurl reports progress (about once a second while nothing arrives): over a
// second of a server thinking it runs some twenty times; ten leaves room for a busy machine.
TEST(CurlTransfer, WaitingCallbackRunsEveryFiftyMillisecondsWhileTheServerThinks) {
    TestServer server;
    CannedResponse slow = CannedResponse::Ok("late");
    slow.delay = std::chrono::milliseconds(1000);
    server.on("/", slow);
    TransferRequest request;
    request.address = server.url("/");
    int waits = 0;
    request.whileWaiting = [&waits] { ++waits; };
    const TransferResult result = PerformTransfer(request);
    EXPECT_EQ(result.body, "late");
    EXPECT_GE(waits, 10);
}

// Requests to one host go over one connection while the server keeps it open, and a TLS
// session made once is resumed by the next connection to that host.
struct KeptCase {
    const char* name;
    bool serverKeepsConnection;
    bool secure;
    int connections;      // for three requests
    bool laterTlsResumed; // the second and third connection resumed the first's TLS session
};

class KeptConnection : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptConnection, LaterRequestsSkipTheHandshakes) {
    const KeptCase& c = GetParam();
    TestServer server;
    server.on("/", c.serverKeepsConnection ? CannedResponse::KeptOpen(CannedResponse::Ok("page"))
                                           : CannedResponse::Ok("page"));
    for (int i = 0; i < 3; ++i) {
        TransferRequest request;
        request.address = server.url("/", c.secure);
        EXPECT_EQ(PerformTransfer(request).body, "page");
    }
    const std::vector<RecordedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(server.connectionCount(), c.connections);
    EXPECT_FALSE(requests[0].tlsResumed);
    EXPECT_EQ(requests[2].tlsResumed, c.laterTlsResumed);
}

INSTANTIATE_TEST_SUITE_P(
    CurlTransfer, KeptConnection,
    ::testing::Values(KeptCase{"PlainKeptOpen", true, false, 1, false},
                      KeptCase{"TlsKeptOpen", true, true, 1, false},
                      // The server closes every connection: new connections, resumed sessions.
                      KeptCase{"TlsClosedEachTime", false, true, 3, true}),
    dq::testing::CaseName<KeptCase>);

// Transfers of one set are in flight together: three answers that each take 300 ms come
// back while the slowest of them would still be thinking if they went one after another, and
// each result reaches its own callback.
TEST(TransferSet, TransfersOverlap) {
    TestServer server;
    for (const char* path : {"/a", "/b", "/c"}) {
        CannedResponse slow = CannedResponse::Ok(std::string("page ") + path);
        slow.delay = std::chrono::milliseconds(300);
        server.on(path, slow);
    }
    std::map<std::string, std::string> bodies;
    int waits = 0;
    TransferSet set([&waits] { ++waits; });
    for (const char* path : {"/a", "/b", "/c"}) {
        TransferRequest request;
        request.address = server.url(path);
        set.Start(request, [&bodies, path](TransferResult result) { bodies[path] = result.body; });
    }
    set.Run();
    EXPECT_EQ(bodies, (std::map<std::string, std::string>{
                          {"/a", "page /a"}, {"/b", "page /b"}, {"/c", "page /c"}}));
    // All three were received before any answer went out.
    EXPECT_EQ(server.connectionCount(), 3);
    EXPECT_GE(waits, 3);
}

// A callback may start the next transfer; Run drives it to its end as well.
TEST(TransferSet, CallbackStartsTheNext) {
    TestServer server;
    server.on("/1", CannedResponse::Ok("one"));
    server.on("/2", CannedResponse::Ok("two"));
    std::vector<std::string> bodies;
    TransferSet set;
    TransferRequest first;
    first.address = server.url("/1");
    set.Start(first, [&](TransferResult result) {
        bodies.push_back(result.body);
        TransferRequest second;
        second.address = server.url("/2");
        set.Start(second, [&](TransferResult next) { bodies.push_back(next.body); });
    });
    set.Run();
    EXPECT_EQ(bodies, (std::vector<std::string>{"one", "two"}));
}

// The body's room is made once from the announced length, never beyond the body limit, and
// the bytes that arrive are kept whatever the announcement said.
struct AnnouncedLengthCase {
    std::string name;
    std::string answer;     // sent verbatim, then the connection closes
    std::size_t limit;      // the body limit
    std::string body;       // what the transfer keeps
    std::size_t roomAtMost; // the body's capacity afterwards
};

class AnnouncedLength : public ::testing::TestWithParam<AnnouncedLengthCase> {};

// One transfer of an answer sent verbatim, under a body limit, told the earlier body if any.
TransferResult TransferOf(const std::string& answer, std::size_t limit,
                          const Bytes* expectedBody = nullptr) {
    TestServer server;
    server.on("/", CannedResponse::Verbatim(answer));
    TransferRequest request;
    request.address = server.url("/");
    request.limits.maxBodyBytes = limit;
    request.expectedBody = expectedBody;
    return PerformTransfer(request);
}

TEST_P(AnnouncedLength, BodyRoomFollowsTheAnnouncementUpToTheLimit) {
    const AnnouncedLengthCase& c = GetParam();
    const TransferResult result = TransferOf(c.answer, c.limit);
    EXPECT_EQ(result.body, c.body);
    EXPECT_LE(result.body.capacity(), c.roomAtMost);
}

const std::string kLargeBody(300000, 'x');

INSTANTIATE_TEST_SUITE_P(
    CurlTransfer, AnnouncedLength,
    ::testing::Values(
        // Grown piece by piece the buffer would end far above the body's size.
        AnnouncedLengthCase{"ExactLengthIsReservedOnce",
                            "HTTP/1.1 200 OK\r\nContent-Length: 300000\r\n\r\n" + kLargeBody,
                            1u << 20, kLargeBody, 300000},
        AnnouncedLengthCase{"ClaimBeyondTheLimitReservesTheLimit",
                            "HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n0123456789",
                            1000, "0123456789", 1000},
        AnnouncedLengthCase{"NoLengthGrowsAsBytesArrive",
                            "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nabc", 1000, "abc",
                            1000},
        // Growing by doubling would end beyond the limit (a 64 MiB limit, 128 MiB of room).
        AnnouncedLengthCase{"NoLengthNeverGrowsPastTheLimit",
                            "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kLargeBody,
                            200000, kLargeBody.substr(0, 200000), 200000}),
    dq::testing::CaseName<AnnouncedLengthCase>);

// A transfer told the body of an earlier one compares the arriving bytes with it instead of
// storing them; whenever they part, or the transfer ends early, it keeps exactly what it
// would have kept without the comparison.
struct ExpectedBodyCase {
    std::string name;
    std::string answer;    // sent verbatim, then the connection closes
    Bytes expected;        // the earlier body
    std::size_t limit;     // the body limit
    bool asExpected;
    std::string body;      // what the transfer keeps
};

class ExpectedBody : public ::testing::TestWithParam<ExpectedBodyCase> {};

TEST_P(ExpectedBody, KeepsOnlyWhatDiffers) {
    const ExpectedBodyCase& c = GetParam();
    const TransferResult result = TransferOf(c.answer, c.limit, &c.expected);
    EXPECT_EQ(result.bodyAsExpected, c.asExpected);
    EXPECT_EQ(result.body, c.body);
}

std::string Answer(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Large enough to arrive in many pieces.
std::string PageOf(std::size_t size, char last) {
    std::string page;
    for (std::size_t i = 0; page.size() + 1 < size; ++i) page += static_cast<char>('a' + i % 26);
    return page + last;
}
const std::string kPage = PageOf(600000, 'z');
const std::string kPageOtherEnd = PageOf(600000, 'y');

INSTANTIATE_TEST_SUITE_P(
    CurlTransfer, ExpectedBody,
    ::testing::Values(
        ExpectedBodyCase{"SameBytesAreNotStored", Answer(kPage), kPage, 1u << 20, true, ""},
        ExpectedBodyCase{"LastByteDiffers", Answer(kPageOtherEnd), kPage, 1u << 20, false,
                         kPageOtherEnd},
        ExpectedBodyCase{"FirstByteDiffers", Answer("X" + kPage.substr(1)), kPage, 1u << 20, false,
                         "X" + kPage.substr(1)},
        ExpectedBodyCase{"LongerBody", Answer(kPage + "tail"), kPage, 1u << 20, false,
                         kPage + "tail"},
        ExpectedBodyCase{"ShorterBody", Answer(kPage.substr(0, 1000)), kPage, 1u << 20, false,
                         kPage.substr(0, 1000)},
        ExpectedBodyCase{"EmptyBodyAsExpected", Answer(""), "", 1000, true, ""},
        // The connection closes after half of the announced body, all of which agreed.
        ExpectedBodyCase{"EndsEarlyWhileAgreeing",
                         "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n01234", "0123456789",
                         1000, false, "01234"},
        ExpectedBodyCase{"LimitCutsAsWithoutComparison", Answer("0123456789"), "0123456789", 4,
                         false, "0123"}),
    dq::testing::CaseName<ExpectedBodyCase>);

}  // namespace
}  // namespace dq::web

namespace dq::web {
namespace {

// A transfer that fails is explained in Chinese: a port nothing listens on, and a certificate
// that is not trusted.
TEST(TransferErrorText, SaysWhatFailedInChinese) {
    TransferRequest closed;
    closed.address = "http://127.0.0.1:" + std::to_string(dq::testing::ClosedLoopbackPort()) + "/";
    EXPECT_EQ(TransferErrorText(PerformTransfer(closed).code), "连不上服务器");

    TestServer server;
    server.on("/", CannedResponse::Ok("x"));
    TransferRequest untrusted;
    untrusted.address = "https://localhost:" + std::to_string(server.port()) + "/";
    untrusted.verifyPeer = true;
    EXPECT_EQ(TransferErrorText(PerformTransfer(untrusted).code), "服务器的证书没有通过验证");
}

TEST(TransferErrorText, OtherCodesKeepLibcurlsWordsAndTheNumber) {
    const std::string text = TransferErrorText(CURLE_UNSUPPORTED_PROTOCOL);
    EXPECT_NE(text.find("（libcurl 错误 1）"), std::string::npos) << text;
}

}  // namespace
}  // namespace dq::web
