#include "web/curl_transfer.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "text/text_utils.h"
#include "web/connection_cache.h"
#include "web/curl_handle.h"
#include "web/loopback_routes.h"
#include "web/openssl_api.h"

namespace dq::web {
namespace {

constexpr long kMaxRedirects = 10;
constexpr std::string_view kCrLf = "\r\n";

// What the callbacks fill while libcurl runs.
struct Exchange {
    const TransferRequest& request;
    TransferResult result;
    CURL* handle = nullptr;
    const CurlApi& curl;
    bool reserved = false;  // the body's room was set from the announced length
    // While the body agrees with request.expectedBody: how many of its bytes have arrived.
    bool comparing = request.expectedBody != nullptr;
    std::size_t agreed = 0;
    // The stall watch: from the moment a request starts to go out, the last time a byte moved
    // either way, and whether the transfer was given up for moving none for stallTimeout.
    std::optional<std::chrono::steady_clock::time_point> lastMoved{};
    curl_off_t moved = 0;
    bool stalled = false;
    // A HEAD request with a body ends with the header block of its answer (libcurl, sending it
    // as a POST, would wait for an answer body that never comes).
    bool endsWithHeaders = request.verb == "HEAD" && request.body.has_value();
    bool endedWithHeaders = false;
};

void NoteMovement(Exchange& exchange) {
    if (exchange.lastMoved) exchange.lastMoved = std::chrono::steady_clock::now();
}

// Makes room for the whole body at its first bytes when the response announces its length,
// so a large page arrives without the buffer growing (and copying itself) along the way. The
// room never exceeds the body limit, whatever the server claims.
void ReserveAnnouncedLength(Exchange& exchange) {
    exchange.reserved = true;
    curl_off_t announced = -1;
    if (exchange.curl.easy_getinfo(exchange.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) != CURLE_OK ||
        announced <= 0)
        return;
    const auto room = std::min(static_cast<std::uint64_t>(announced),
                               static_cast<std::uint64_t>(exchange.request.limits.maxBodyBytes));
    exchange.result.body.reserve(static_cast<std::size_t>(room));
}

// Makes room for needed bytes the way a string grows (doubling), but never beyond limit: a
// body that arrives without an announced length would otherwise end with up to twice the
// limit of room. The room is reserved in a fresh string, since a string's own reserve also
// doubles past what is asked.
void GrowWithin(Bytes& body, std::size_t needed, std::size_t limit) {
    if (needed <= body.capacity()) return;
    Bytes grown;
    grown.reserve(std::min(std::max(needed, 2 * body.capacity()), limit));
    grown.append(body);
    body.swap(grown);
}

// Ends the comparison with the expected body: the bytes that agreed become the start of the
// body, as if they had been stored on arrival.
void StopComparing(Exchange& exchange) {
    exchange.comparing = false;
    if (!exchange.reserved) ReserveAnnouncedLength(exchange);
    exchange.result.body.append(*exchange.request.expectedBody, 0, exchange.agreed);
}

// Whether the piece continues the expected body (within the body limit); it is counted then.
bool AgreesWithExpected(Exchange& exchange, std::string_view piece) {
    const Bytes& expected = *exchange.request.expectedBody;
    const std::size_t end = exchange.agreed + piece.size();
    if (end > expected.size() || end > exchange.request.limits.maxBodyBytes ||
        expected.compare(exchange.agreed, piece.size(), piece) != 0)
        return false;
    exchange.agreed = end;
    return true;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& exchange = *static_cast<Exchange*>(user);
    const std::size_t length = size * count;
    NoteMovement(exchange);
    if (exchange.comparing) {
        if (AgreesWithExpected(exchange, std::string_view(data, length))) return length;
        StopComparing(exchange);
    }
    Bytes& body = exchange.result.body;
    if (!exchange.reserved) ReserveAnnouncedLength(exchange);
    const std::size_t limit = exchange.request.limits.maxBodyBytes;
    const std::size_t kept = std::min(length, limit - body.size());
    GrowWithin(body, body.size() + kept, limit);
    body.append(data, kept);
    return kept == length ? length : 0;  // a full body ends the transfer
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& exchange = *static_cast<Exchange*>(user);
    TransferResult& result = exchange.result;
    const std::string_view line(data, size * count);
    NoteMovement(exchange);
    // Every response (interim, redirect, final) starts with its status line; only the last
    // block is kept.
    if (line.starts_with("HTTP/")) {
        result.rawHeaders.clear();
        result.headersComplete = false;
    } else if (line == "\r\n" || line == "\n") {
        result.headersComplete = true;
    }
    // A server may end its lines with a bare LF; the block is kept with CR LF line ends, as
    // the cookie and header readers expect.
    std::string_view content = line;
    if (content.ends_with('\n')) content.remove_suffix(1);
    if (content.ends_with('\r')) content.remove_suffix(1);
    if (result.rawHeaders.size() < exchange.request.maxHeaderBytes) {
        result.rawHeaders.append(content);
        if (content.size() < line.size()) result.rawHeaders.append(kCrLf);
    }
    if (result.headersComplete && exchange.endsWithHeaders) {
        long status = 0;
        exchange.curl.easy_getinfo(exchange.handle, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 200) {  // not an interim answer (100 Continue)
            exchange.endedWithHeaders = true;
            return 0;  // ends the transfer
        }
    }
    return line.size();
}

// Called as each request (a redirect's too) starts to go out on its connection: from here on
// the stall watch runs; connecting has its own time-out.
int OnRequestStart(void* user, char*, char*, int, int) {
    auto& exchange = *static_cast<Exchange*>(user);
    exchange.result.requestStarted = true;
    exchange.lastMoved = std::chrono::steady_clock::now();
    return CURL_PREREQFUNC_OK;
}

// libcurl calls this at least once a second while a transfer runs. A transfer that has moved
// no byte, sent or received, for stallTimeout is given up here, at the time-out; libcurl's own
// low-speed rule would judge an average over its last seconds instead, which cuts a slow but
// steady answer and notices a stall seconds late.
int OnProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto& exchange = *static_cast<Exchange*>(user);
    if (!exchange.lastMoved) return 0;
    const auto now = std::chrono::steady_clock::now();
    if (received + sent != exchange.moved) {
        exchange.moved = received + sent;
        exchange.lastMoved = now;
    }
    exchange.stalled = now - *exchange.lastMoved >= exchange.request.limits.stallTimeout;
    return exchange.stalled ? 1 : 0;
}

// Adds the certificates of the extra CA file to those libcurl has already loaded from the
// system store.
CURLcode AddExtraCa(CURL*, void* sslContext, void* user) {
    const auto& file = *static_cast<const std::string*>(user);
    const OpenSslApi* openSsl = OpenSsl();
    if (openSsl == nullptr) return CURLE_SSL_CACERT_BADFILE;
    X509_STORE* store = openSsl->SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    return openSsl->X509_STORE_load_file(store, file.c_str()) == 1 ? CURLE_OK
                                                                     : CURLE_SSL_CACERT_BADFILE;
}

// The header block as libcurl header entries, plus the entries that keep libcurl from adding
// lines of its own that the block does not have.
std::vector<std::string> HeaderEntries(const TransferRequest& request) {
    std::vector<std::string> entries;
    for (const Text& line : text::Split(request.headers, kCrLf)) {
        if (line.empty()) continue;
        const std::size_t colon = line.find(':');
        // libcurl drops "Name:" with nothing after it; "Name;" is its way to send it empty.
        if (colon != Text::npos && text::Trim(line.substr(colon + 1)).empty())
            entries.push_back(line.substr(0, colon) + ";");
        else
            entries.push_back(line);
    }
    const auto lacks = [&](std::string_view name) { return !HasHeaderLine(request.headers, name); };
    if (lacks("Accept:")) entries.emplace_back("Accept:");
    if (lacks("Expect:")) entries.emplace_back("Expect:");
    if (request.body && lacks("Content-Type:")) entries.emplace_back("Content-Type:");
    return entries;
}

void SetMethod(const CurlApi& curl, CURL* handle, const TransferRequest& request) {
    if (request.verb == "HEAD" && !request.body) {
        curl.easy_setopt(handle, CURLOPT_NOBODY, 1L);
    } else if (request.body) {
        // A body makes libcurl POST; any other verb is then named over it. libcurl then does
        // not know that the answer to HEAD has no body: OnHeader ends such a transfer.
        curl.easy_setopt(handle, CURLOPT_POST, 1L);
        curl.easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body->size()));
        curl.easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
        if (request.verb != "POST")
            curl.easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.verb.c_str());
    } else if (request.verb == "GET") {
        curl.easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    } else {
        curl.easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.verb.c_str());
    }
}

void SetCertificateCheck(const CurlApi& curl, CURL* handle, const TransferRequest& request) {
    const long verify = request.verifyPeer ? 1L : 0L;
    curl.easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, verify);
    curl.easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, verify * 2);
    curl.easy_setopt(handle, CURLOPT_PROXY_SSL_VERIFYPEER, verify);
    curl.easy_setopt(handle, CURLOPT_PROXY_SSL_VERIFYHOST, verify * 2);
    if (request.verifyPeer && !request.extraCaFile.empty()) {
        curl.easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, AddExtraCa);
        curl.easy_setopt(handle, CURLOPT_SSL_CTX_DATA, &request.extraCaFile);
        // A connection or session trusted through the extra file must not serve a request
        // that does not trust it, and libcurl matches them without looking at the file.
        curl.easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
        curl.easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
        curl.easy_setopt(handle, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    }
}

void SetLogin(const CurlApi& curl, CURL* handle, const TransferRequest& request) {
    if (request.serverLogin) {
        curl.easy_setopt(handle, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl.easy_setopt(handle, CURLOPT_USERNAME, request.serverLogin->user.c_str());
        curl.easy_setopt(handle, CURLOPT_PASSWORD, request.serverLogin->password.c_str());
    }
    if (request.proxyLogin) {
        curl.easy_setopt(handle, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl.easy_setopt(handle, CURLOPT_PROXYUSERNAME, request.proxyLogin->user.c_str());
        curl.easy_setopt(handle, CURLOPT_PROXYPASSWORD, request.proxyLogin->password.c_str());
    }
}

void SetConnection(const CurlApi& curl, CURL* handle, const TransferRequest& request) {
    curl.easy_setopt(handle, CURLOPT_URL, request.address.c_str());
    curl.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // An empty proxy is a direct connection, whatever the environment says.
    curl.easy_setopt(handle, CURLOPT_PROXY, request.proxy.c_str());
    curl.easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl.easy_setopt(handle, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl.easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl.easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(request.limits.connectTimeout.count()));
    // A transfer that moves no byte for stallTimeout is given up by the stall watch
    // (OnProgress); one that keeps moving is not.
    // A server that trickles a few bytes a second never stalls; the overall bound ends it. A
    // caller's own bound on the whole exchange applies when it is shorter.
    auto overall = std::chrono::duration_cast<std::chrono::milliseconds>(
        request.limits.transferTimeout);
    if (request.limits.totalTimeout.count() > 0) {
        overall = std::min(overall, request.limits.totalTimeout);
    }
    curl.easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(overall.count()));
    if (!request.userAgent.empty())
        curl.easy_setopt(handle, CURLOPT_USERAGENT, request.userAgent.c_str());
}

void SetCallbacks(const CurlApi& curl, CURL* handle, Exchange& exchange) {
    curl.easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl.easy_setopt(handle, CURLOPT_WRITEDATA, &exchange);
    curl.easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl.easy_setopt(handle, CURLOPT_HEADERDATA, &exchange);
    curl.easy_setopt(handle, CURLOPT_PREREQFUNCTION, OnRequestStart);
    curl.easy_setopt(handle, CURLOPT_PREREQDATA, &exchange);
    curl.easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl.easy_setopt(handle, CURLOPT_XFERINFODATA, &exchange);
    curl.easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
}

}  // namespace

bool HasHeaderLine(const Text& headers, std::string_view name) {
    for (const Text& line : text::Split(headers, kCrLf)) {
        if (text::Equal(text::Left(line, static_cast<std::int64_t>(name.size())), name, true))
            return true;
    }
    return false;
}

// The failures a post or a page meets, in the words of the program's windows; any other in
// libcurl's words with its number.
std::string TransferErrorText(CURLcode code) {
    const CurlApi* curl = Curl();
    if (curl == nullptr) return "无法打开 libcurl，连不了网";
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST: return "找不到服务器（域名无法解析）";
        case CURLE_COULDNT_RESOLVE_PROXY: return "找不到代理服务器";
        case CURLE_COULDNT_CONNECT: return "连不上服务器";
        case CURLE_OPERATION_TIMEDOUT: return "服务器没有及时回答";
        case CURLE_PEER_FAILED_VERIFICATION: return "服务器的证书没有通过验证";
        case CURLE_SSL_CONNECT_ERROR: return "加密连接没有建立起来";
        case CURLE_SEND_ERROR: return "发送时连接断开";
        case CURLE_RECV_ERROR: return "接收时连接断开";
        case CURLE_GOT_NOTHING: return "服务器没有回答任何内容";
        case CURLE_TOO_MANY_REDIRECTS: return "转向次数太多";
        default: return std::string(curl->easy_strerror(code)) + "（libcurl 错误 " + std::to_string(code) + "）";
    }
}

// One transfer of a set: its request, its handle and what its callbacks fill.
struct TransferSet::Running {
    Running(TransferRequest transfer, OnDone done, const CurlApi& api)
        : request(std::move(transfer)), onDone(std::move(done)), exchange{request, {}, nullptr, api} {}

    TransferRequest request;
    OnDone onDone;
    Exchange exchange;
    CurlList headers;
    CurlList connectTo;
    CurlEasy handle;
    bool added = false;      // in the thread's multi handle
    bool ended = false;      // libcurl's verdict is in exchange.result.code
    bool delivered = false;  // onDone has been called
};

namespace {

// Sets up the handle of a transfer and adds it to the thread's multi handle; false, with the
// code of the failure in the result, when it cannot start.
bool Begin(TransferSet::Running& running, CURLM* multi) {
    const CurlApi& curl = *Curl();
    const TransferRequest& request = running.request;
    Exchange& exchange = running.exchange;
    if (!ProxyAllowed(request.proxy)) {
        exchange.result.code = CURLE_COULDNT_RESOLVE_PROXY;
        return false;
    }
    running.handle = NewCurlEasy();
    if (!running.handle || multi == nullptr) {
        exchange.result.code = CURLE_FAILED_INIT;
        return false;
    }
    CURL* easy = running.handle.get();
    exchange.handle = easy;
    running.headers = ToCurlList(HeaderEntries(request));
    // Through a proxy the proxy makes the onward connection; routes would turn the request
    // into a tunnel to the route's target instead.
    running.connectTo =
        ToCurlList(request.proxy.empty() ? LoopbackConnectTo() : std::vector<std::string>{});
    SetConnection(curl, easy, request);
    SetCertificateCheck(curl, easy, request);
    SetLogin(curl, easy, request);
    SetMethod(curl, easy, request);
    SetCallbacks(curl, easy, exchange);
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, running.headers.get());
    curl.easy_setopt(easy, CURLOPT_CONNECT_TO, running.connectTo.get());
    curl.easy_setopt(easy, CURLOPT_SHARE, SharedSessions());
    curl.easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(&running));
    if (curl.multi_add_handle(multi, easy) != CURLM_OK) {
        exchange.result.code = CURLE_FAILED_INIT;
        return false;
    }
    running.added = true;
    return true;
}

// Takes libcurl's verdicts on the transfers of the thread that have ended, whichever set
// started them, out of the multi handle.
void CollectEnded(CURLM* multi) {
    const CurlApi& curl = *Curl();
    int left = 0;
    while (CURLMsg* message = curl.multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto& running = *reinterpret_cast<TransferSet::Running*>(owner);
        running.exchange.result.code = message->data.result;
        running.ended = true;
        curl.multi_remove_handle(multi, message->easy_handle);
        running.added = false;
    }
}

// A failed transfer keeps whatever arrived before it failed; a compared body that agreed to
// its end is not stored again.
TransferResult Finish(Exchange& exchange) {
    const TransferRequest& request = exchange.request;
    if (exchange.stalled) exchange.result.code = CURLE_OPERATION_TIMEDOUT;
    if (exchange.endedWithHeaders) exchange.result.code = CURLE_OK;
    curl_off_t sent = 0;
    if (exchange.handle != nullptr)
        exchange.curl.easy_getinfo(exchange.handle, CURLINFO_SIZE_UPLOAD_T, &sent);
    exchange.result.requestSent =
        exchange.result.requestStarted &&
        (!request.body || static_cast<std::uint64_t>(sent) >= request.body->size());
    if (exchange.comparing) {
        exchange.result.bodyAsExpected = exchange.agreed == exchange.request.expectedBody->size();
        if (!exchange.result.bodyAsExpected) StopComparing(exchange);
    }
    return std::move(exchange.result);
}

}  // namespace

TransferSet::TransferSet(std::function<void()> whileWaiting) : whileWaiting_(std::move(whileWaiting)) {}

TransferSet::~TransferSet() {
    for (const std::unique_ptr<Running>& running : running_) {
        if (running->added) Curl()->multi_remove_handle(ThreadTransfers(), running->handle.get());
    }
}

void TransferSet::Start(TransferRequest request, OnDone onDone) {
    // Without libcurl the transfer ends before it begins and no callback of it ever runs.
    static const CurlApi kNoCurl;
    const CurlApi* curl = Curl();
    running_.push_back(std::make_unique<Running>(std::move(request), std::move(onDone),
                                                 curl != nullptr ? *curl : kNoCurl));
    Running& running = *running_.back();
    if (curl == nullptr) {
        running.exchange.result.code = CURLE_FAILED_INIT;
        running.ended = true;
    } else if (!Begin(running, ThreadTransfers())) {
        running.ended = true;
    }
}

bool TransferSet::DeliverEnded() {
    // By index: an onDone may start more transfers, which land at the end.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Running& running = *running_[i];
        if (!running.ended || running.delivered) continue;
        running.delivered = true;
        TransferResult result = Finish(running.exchange);
        running.handle.reset();
        if (running.onDone) running.onDone(std::move(result));
    }
    return std::all_of(running_.begin(), running_.end(),
                       [](const std::unique_ptr<Running>& running) { return running->delivered; });
}

void TransferSet::Run() {
    CURLM* multi = ThreadTransfers();
    const CurlApi* curl = Curl();
    while (!DeliverEnded()) {
        int stillRunning = 0;
        curl->multi_perform(multi, &stillRunning);
        CollectEnded(multi);
        const bool ended = std::any_of(running_.begin(), running_.end(), [](const auto& running) {
            return running->ended && !running->delivered;
        });
        if (ended) continue;
        curl->multi_poll(multi, nullptr, 0, static_cast<int>(kLongestWait.count()), nullptr);
        if (whileWaiting_) whileWaiting_();
    }
    running_.clear();
}

TransferResult PerformTransfer(TransferRequest request) {
    TransferResult result;
    TransferSet set(request.whileWaiting);
    set.Start(std::move(request), [&result](TransferResult done) { result = std::move(done); });
    set.Run();
    return result;
}

}  // namespace dq::web
