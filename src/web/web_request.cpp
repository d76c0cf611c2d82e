#include "web/web_request.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "text/gbk_literal.h"
#include "text/text_utils.h"
#include "web/curl_api.h"
#include "web/curl_transfer.h"
#include "web/declared_charset.h"
#include "web/http_verbs.h"
#include "web/request_block.h"
#include "web/request_url.h"

namespace dq {
namespace {

using namespace dq::literals;

// The failure messages, written to RequestReport::message exactly so. Over libcurl there are
// no separate connection and request objects to fail, and setting the time-out, credentials,
// the certificate switch, the cookie switch or redirects cannot fail, so 703, 704, 705, 707,
// 708, 709 and "忽略错误/证书错误  失败！" never occur. Nor does 713 stay visible: a read that
// breaks off keeps what arrived, and the status text of the header block, which is always at
// hand by then, replaces the message.
const Text& NoHttpService() { return "700 当前系统不支持WinHttp服务!"_gbk; }
const Text& BadUrl() { return "701 解析URL地址失败!"_gbk; }
const Text& NoSession() { return "702 创建WinHttp会话失败!"_gbk; }
const Text& BadHeaderBlock() { return "710 设置协议头失败!"_gbk; }
const Text& SendFailed() { return "711 发送请求失败!"_gbk; }
const Text& NoResponse() { return "712 服务器未响应!"_gbk; }

bool HttpAvailable() {
    const web::CurlApi* curl = web::Curl();
    if (curl == nullptr) return false;
    const curl_version_info_data* info = curl->version_info(CURLVERSION_NOW);
    bool http = false;
    bool https = false;
    for (const char* const* protocol = info->protocols; *protocol != nullptr; ++protocol) {
        http = http || std::string_view(*protocol) == "http";
        https = https || std::string_view(*protocol) == "https";
    }
    return http && https;
}

std::optional<web::BasicLogin> LoginOf(const Text& user, const Text& password) {
    if (user.empty() || password.empty()) return std::nullopt;
    return web::BasicLogin{user, password};
}

// The caller's time-out bounds resolving and connecting together, and every wait for data
// after that: a transfer that moves no byte, sent or received, for that long is given up (the
// layer's stall watch). A response that keeps arriving is not cut for being slow. What ends an
// endless trickle is the layer's overall bound on a whole transfer, here never shorter than
// four times the caller's time-out, one for each of resolve, connect, send and receive; the
// layer's bound on the body's size applies as well.
void ApplyTimeout(web::TransferRequest& transfer, int timeoutSeconds) {
    const std::chrono::seconds timeout =
        timeoutSeconds > 0 ? std::chrono::seconds(timeoutSeconds) : transfer.limits.requestTimeout;
    transfer.limits.connectTimeout = timeout;
    transfer.limits.stallTimeout = timeout;
    transfer.limits.transferTimeout = std::max(transfer.limits.transferTimeout, 4 * timeout);
}

web::TransferRequest TransferFor(const web::RequestUrl& url, const RequestOptions& options,
                                 int method, const Text& block) {
    web::TransferRequest transfer;
    transfer.address = url.address;
    transfer.verb = Text(web::VerbName(method));
    transfer.headers = block;
    const Bytes& body = options.postBytes.empty() ? options.postText : options.postBytes;
    // Every method carries the body, GET and HEAD included; an empty one adds nothing.
    if (!body.empty()) transfer.body = body;
    transfer.proxy = options.proxy;
    transfer.followRedirects = !options.noRedirect;
    transfer.serverLogin = LoginOf(options.serverUser, options.serverPassword);
    transfer.proxyLogin = LoginOf(options.proxyUser, options.proxyPassword);
    ApplyTimeout(transfer, options.timeoutSeconds);
    transfer.whileWaiting = options.pump;
    return transfer;
}

// Which message a transfer that ended without a whole header block leaves. Once the request
// has started, libcurl's "out of memory" means an answer it refused to hold (a header line
// beyond its limit): the answer could not be received.
const Text& TransferFailure(const web::TransferResult& result) {
    if (result.code == CURLE_FAILED_INIT) return NoSession();
    if (!result.requestStarted) return result.code == CURLE_OUT_OF_MEMORY ? NoSession() : SendFailed();
    if (!result.requestSent || result.code == CURLE_SEND_ERROR) return SendFailed();
    return NoResponse();
}

// The lines of the raw response header block, cut at its CR LF bytes. The block holds the
// bytes as the server sent them, not GBK Text: a value ending in a byte of 0x80 or above (a
// UTF-8 character, a Latin-1 letter) would run into the CR after it if the block were cut by
// GBK characters, and the next line would be lost.
std::vector<std::string_view> HeaderLines(std::string_view block) {
    std::vector<std::string_view> lines;
    while (!block.empty()) {
        const std::size_t end = block.find("\r\n");
        lines.push_back(block.substr(0, end));
        if (end == std::string_view::npos) break;
        block.remove_prefix(end + 2);
    }
    return lines;
}

// Whether the block is a redirect the transfer was to follow. When following it fails (a
// loop, a refused port) libcurl ends with the block of the last redirect; the platform fails
// the whole exchange at its receive step instead.
bool IsFollowedRedirect(std::string_view block) {
    const std::size_t space = block.find(' ');
    if (space == std::string_view::npos) return false;
    const std::string_view code = block.substr(space + 1, 3);
    if (code != "301" && code != "302" && code != "303" && code != "307" && code != "308")
        return false;
    const std::vector<std::string_view> lines = HeaderLines(block);
    return std::any_of(lines.begin(), lines.end(), [](std::string_view line) {
        return text::Equal(line.substr(0, 9), "Location:", true);
    });
}

// The status text: from byte 10 of the block up to the first CR LF after it.
Text StatusText(std::string_view block) {
    constexpr std::size_t kStatusStart = 9;  // after "HTTP/1.1 "
    if (block.size() <= kStatusStart) return {};
    const std::size_t end = block.find("\r\n", kStatusStart);
    return TextFromBytes(block.substr(kStatusStart, end == std::string_view::npos ? end : end - kStatusStart));
}

// Reads the Set-Cookie and Location lines of the response header block.
void ReadHeaderLines(const Text& block, RequestReport& report, const RequestOptions& options) {
    // Pairs the caller's text already held stay first, with the separator between.
    if (!report.cookiesOut.empty() && !report.cookiesOut.ends_with("; ")) report.cookiesOut += "; ";
    for (const std::string_view line : HeaderLines(block)) {
        if (TextBefore(line, ": ") == "Set-Cookie") {
            const Text pair = line.find(';') != Text::npos
                                  ? TextBetween(line, "Set-Cookie:", ";")
                                  : text::ReplaceAll(line, "Set-Cookie:", "", true);
            report.cookiesOut += text::Trim(pair) + "; ";
        }
        if (text::Equal(text::Left(line, 10), "Location: ", true))
            report.location = text::Mid(line, 11, static_cast<std::int64_t>(line.size()));
        if (options.pump) options.pump();
    }
    if (report.cookiesOut.ends_with("; ")) report.cookiesOut.resize(report.cookiesOut.size() - 2);
}

// The steps before anything goes out: the transfer to make, or nullopt once a step has failed
// and written its message.
std::optional<web::TransferRequest> Prepare(const Text& url, const RequestOptions& options,
                                            RequestReport& report) {
    report.cookies = options.cookies;
    if (!HttpAvailable()) {
        report.message = NoHttpService();
        return std::nullopt;
    }
    const std::optional<web::RequestUrl> split = web::SplitRequestUrl(url);
    if (!split) {
        report.message = BadUrl();
        return std::nullopt;
    }
    const int method = web::ClampMethod(options.method);
    const Text block = web::BuildRequestBlock(options, method);
    if (!web::IsSendableBlock(block)) {
        report.message = BadHeaderBlock();
        return std::nullopt;
    }
    return TransferFor(*split, options, method, block);
}

// The steps after the exchange: the out-values and the decoded body.
Text Finish(web::TransferResult result, const RequestOptions& options, RequestReport& report) {
    report.timedOut = result.code == CURLE_OPERATION_TIMEDOUT;
    if (!result.headersComplete) {
        report.message = TransferFailure(result);
        return {};
    }
    if (!options.noRedirect && result.code != CURLE_OK && IsFollowedRedirect(result.rawHeaders)) {
        report.message = NoResponse();
        return {};
    }
    report.headersOut = result.rawHeaders;
    report.message = StatusText(report.headersOut);
    ReadHeaderLines(report.headersOut, report, options);
    if (options.mergeCookies && !options.cookies.empty()) {
        MergeCookies(report.cookies, report.cookiesOut);
        report.cookiesOut = report.cookies;
    }
    report.body = std::move(result.body);
    Text decoded = web::DecodeDeclaredCharset(TextFromBytes(report.body), report.body);
    if (options.pump) options.pump();
    return decoded;
}

RequestReport& ReportOf(const RequestOptions& options, RequestReport& scratch) {
    return options.report != nullptr ? *options.report : scratch;
}

}  // namespace

Text WebRequest(const Text& url, const RequestOptions& options) {
    RequestReport scratch;
    RequestReport& report = ReportOf(options, scratch);
    std::optional<web::TransferRequest> transfer = Prepare(url, options, report);
    if (!transfer) return {};
    return Finish(web::PerformTransfer(std::move(*transfer)), options, report);
}

std::vector<Text> WebRequestsTogether(const std::vector<RequestCall>& calls,
                                      const TogetherSettings& settings) {
    std::vector<Text> results(calls.size());
    std::vector<RequestReport> scratch(calls.size());
    web::TransferSet set(settings.pump);
    std::size_t next = 0;
    std::size_t inFlight = 0;
    bool stopped = false;
    const auto ended = [&](std::size_t index) {
        stopped = stopped || (settings.stopAfter && settings.stopAfter(index));
    };
    // Starts calls in order while there is room; a call that fails before it goes out ends at
    // once.
    std::function<void()> startMore = [&] {
        while (!stopped && next < calls.size() && inFlight < settings.maxInFlight) {
            const std::size_t index = next++;
            const RequestCall& call = calls[index];
            RequestReport& report = ReportOf(call.options, scratch[index]);
            std::optional<web::TransferRequest> transfer = Prepare(call.url, call.options, report);
            if (!transfer) {
                ended(index);
                continue;
            }
            ++inFlight;
            set.Start(std::move(*transfer), [&, index](web::TransferResult result) {
                --inFlight;
                const RequestCall& done = calls[index];
                results[index] = Finish(std::move(result), done.options,
                                        ReportOf(done.options, scratch[index]));
                ended(index);
                startMore();
            });
        }
    };
    startMore();
    set.Run();
    return results;
}

}  // namespace dq
