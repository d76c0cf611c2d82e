// The one libcurl transfer layer under both request engines (the page fetch and WebRequest):
// HTTP(S) exchanges on the calling thread, one at a time or several in flight together.
//
//   web::TransferRequest request;
//   request.address = "https://news.baidu.com/";
//   request.headers = "Accept: */*\r\nReferer: https://news.baidu.com/";
//   web::TransferResult result = web::PerformTransfer(request);
//
//   web::TransferSet set(pump);             // several at once
//   set.Start(first, [&](web::TransferResult r) { ... });
//   set.Start(second, [&](web::TransferResult r) { ... });
//   set.Run();                              // until both (and any a callback starts) end
//
// Every transfer goes over the connections, TLS sessions and DNS answers the program keeps
// (web/connection_cache.h). The waiting is a poll of at most 50 ms, and the caller's waiting
// callback (a window's event pump) runs after every poll, so a window repaints while a slow
// server thinks. Transfers read nothing mutable but the locked limits and loopback routes,
// and each thread has its own connections, so they may run on several threads at once. The
// header block is sent as given: the layer adds no Accept, Expect or Content-Type line of
// libcurl's own, no cookie engine runs, and no proxy comes from the environment.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"
#include "web/fetch_limits.h"

namespace dq::web {

// A user name and password for basic authentication.
struct BasicLogin {
    std::string user;
    std::string password;
};

struct TransferRequest {
    std::string address;                 // the URL libcurl requests (http or https only)
    std::string verb = "GET";            // sent as it stands; HEAD asks for no body
    Text headers;                        // request header lines joined by CR LF
    std::optional<Bytes> body;           // sent with any verb, GET included, when present
    std::string userAgent;               // libcurl's User-Agent line; empty: none of its own
    std::string proxy;                   // "host:port"; empty: a direct connection
    bool followRedirects = true;
    std::optional<BasicLogin> serverLogin;
    std::optional<BasicLogin> proxyLogin;
    // By default any server certificate is accepted. With verifyPeer the certificate chain
    // and host name are checked against the system CA store, plus the PEM certificates of
    // extraCaFile when it is not empty; such a transfer neither takes nor leaves a kept
    // connection or TLS session, since libcurl would not tell those apart by the extra file.
    bool verifyPeer = false;
    std::string extraCaFile;
    // The kept response header block stops growing once it reaches this size.
    std::size_t maxHeaderBytes = 1u << 20;
    FetchLimits limits = CurrentFetchLimits();
    // Called after every wait for the network while PerformTransfer runs (a window's event
    // pump, say); may be empty. A TransferSet calls its own instead.
    std::function<void()> whileWaiting;
    // The body a previous transfer brought, when the caller can reuse what it made of it:
    // while the arriving bytes agree with these they are compared, not stored. Must outlive
    // the transfer; null: the body is stored as it arrives.
    const Bytes* expectedBody = nullptr;
};

struct TransferResult {
    Bytes body;                    // what arrived, cut at limits.maxBodyBytes
    Text rawHeaders;               // the final response's header block as received (status
                                   // line to blank line), cut at maxHeaderBytes; empty without
    bool headersComplete = false;  // the final response's blank line arrived
    bool requestStarted = false;   // a connection stood and the request began to go out
    bool requestSent = false;      // ... and went out whole, its body included
    // With expectedBody: the body arrived equal to it byte for byte and to its end, and is
    // not stored again (body stays empty). Otherwise body holds what arrived, as without it.
    bool bodyAsExpected = false;
    CURLcode code = CURLE_OK;      // libcurl's verdict on the whole exchange
};

// The longest the layer waits for the network before it calls the waiting callback again.
inline constexpr std::chrono::milliseconds kLongestWait{50};

// One transfer, driven to its end. The set takes the request over: pass a temporary or move
// it in, and its headers and body are not copied.
TransferResult PerformTransfer(TransferRequest request);

// Transfers in flight together on the calling thread.
class TransferSet {
public:
    using OnDone = std::function<void(TransferResult)>;

    // whileWaiting runs after every wait of Run (at most kLongestWait); may be empty.
    explicit TransferSet(std::function<void()> whileWaiting = {});
    // Transfers still running (Run not called, or left by an exception) are dropped.
    ~TransferSet();
    TransferSet(const TransferSet&) = delete;
    TransferSet& operator=(const TransferSet&) = delete;

    // Starts the transfer now; onDone gets its result from Run, on this thread, once it ends.
    // A transfer that another set's Run (or PerformTransfer) drives meanwhile goes on too.
    void Start(TransferRequest request, OnDone onDone);
    // Drives the started transfers until every one has ended and its onDone has returned,
    // transfers that an onDone starts included.
    void Run();

    struct Running;  // one transfer of the set, as the layer keeps it

private:
    // Hands the ended transfers to their onDone; whether every transfer has been handed over.
    bool DeliverEnded();

    std::function<void()> whileWaiting_;
    std::vector<std::unique_ptr<Running>> running_;
};

// The reason of a failed transfer for the user, in Chinese: the failures a post or a page
// meets in words of our own, any other in libcurl's words with its number; when libcurl
// cannot be opened, a sentence saying so.
std::string TransferErrorText(CURLcode code);

// Whether a line of the block begins with name (for example "Accept:"), ignoring case.
bool HasHeaderLine(const Text& headers, std::string_view name);

}  // namespace dq::web
