/*
 * Fetches pages over the shared transfer layer. A FetchRequest built from the URL and options
 * becomes a TransferRequest, and PerformTransfer drives it. The response's header block and
 * cookies then go into the caller's FetchReport. FetchAhead starts one transfer in its own
 * TransferSet when it is built; Take runs that set and returns the text, or nullopt when the body
 * matched the previous page. FetchesAhead keeps several started fetches and hands each out once.
 */
#include "web/fetch.h"

#include <algorithm>

#include "text/text_utils.h"
#include "web/curl_transfer.h"
#include "web/fetch_request.h"

namespace dq {
namespace {

using web::FetchRequest;

// Header blocks of this length or more are reported as this many spaces; see ReportResponse.
constexpr std::size_t kRawHeaderBuffer = 5000;

web::TransferRequest TransferFor(const FetchRequest& request, const FetchOptions& options) {
    web::TransferRequest transfer;
    transfer.address = request.address;
    transfer.verb = request.verb;
    transfer.headers = request.headers;
    transfer.body = request.body;
    // With agentInBlock the User-Agent line is already in the header block, so userAgent stays
    // empty and libcurl adds no agent line of its own.
    if (!request.agentInBlock) transfer.userAgent = request.agent;
    transfer.proxy = options.proxy;
    transfer.followRedirects = !options.noRedirect;
    // A block too long for the header buffer is replaced anyway; it need not grow further.
    transfer.maxHeaderBytes = kRawHeaderBuffer;
    if (options.limits) transfer.limits = *options.limits;
    transfer.whileWaiting = options.whileWaiting;
    return transfer;
}

// Fills the out-values that come from the response: the raw header block and the cookies.
void ReportResponse(const Text& rawHeaders, const FetchOptions& options, FetchReport& report) {
    // The transfer cuts the block at kRawHeaderBuffer, so one that reaches 5000 bytes may be
    // partial; it is reported as 5000 spaces instead of as cut text.
    report.rawHeaders = rawHeaders.size() >= kRawHeaderBuffer ? Text(kRawHeaderBuffer, ' ')
                                                             : rawHeaders;
    report.cookiesOut = CollectSetCookies(report.rawHeaders);
    if (options.cookies) {
        report.cookies = *options.cookies;
        if (options.mergeCookies) report.cookiesOut = MergeCookies(report.cookies, report.cookiesOut);
    }
}

}  // namespace

Bytes WebFetchBytes(const Text& url, const FetchOptions& options) {
    const FetchRequest request = web::BuildFetchRequest(url, options);
    FetchReport report;
    report.headersSent = request.headers;
    if (options.cookies) report.cookies = *options.cookies;

    web::TransferResult result = web::PerformTransfer(TransferFor(request, options));
    ReportResponse(result.rawHeaders, options, report);
    if (options.report != nullptr) *options.report = std::move(report);
    return std::move(result.body);
}

Text WebFetch(const Text& url) {
    return TextFromBytes(WebFetchBytes(url));
}

std::optional<Text> WebFetchUnlessSame(const Text& url, const Text& previous) {
    return FetchAhead(url, {}, &previous).Take();
}

FetchAhead::FetchAhead(const Text& url, std::function<void()> pump, const Text* previous)
    : url_(url), previous_(previous), set_(std::make_unique<web::TransferSet>(std::move(pump))) {
    const FetchOptions options;
    web::TransferRequest transfer = TransferFor(web::BuildFetchRequest(url, options), options);
    transfer.expectedBody = previous;
    set_->Start(std::move(transfer), [this](web::TransferResult result) {
        // result_ is only filled inside set_->Run, which Take or Wait calls.
        result_ = std::make_unique<web::TransferResult>(std::move(result));
    });
}

FetchAhead::~FetchAhead() = default;

std::optional<Text> FetchAhead::Take() {
    set_->Run();
    // With no result, Take returns an empty Text rather than nullopt, so only a body equal to
    // previous gives nullopt.
    if (result_ == nullptr) return Text();
    if (result_->bodyAsExpected) return std::nullopt;
    return TextFromBytes(std::move(result_->body));
}

void FetchAhead::Wait() { set_->Run(); }

void FetchesAhead::Start(const Text& url, const Text* previous) {
    started_.emplace_back(url, pump_, previous);
}

void FetchesAhead::WaitForAll() {
    // Runs every set to its end; the results stay in place for a later Take.
    for (FetchAhead& fetch : started_) fetch.Wait();
}

Text FetchesAhead::Fetch(const Text& url) { return Take(url, nullptr).value_or(Text()); }

std::optional<Text> FetchesAhead::FetchUnlessSame(const Text& url, const Text& previous) {
    return Take(url, &previous);
}

std::optional<Text> FetchesAhead::Take(const Text& url, const Text* previous) {
    const auto ahead = std::find_if(started_.begin(), started_.end(), [&](const FetchAhead& fetch) {
        // Both the URL and the same previous pointer (not an equal text) must match. A Fetch,
        // whose pointer is null, never takes a fetch that was started with a previous page.
        return fetch.url() == url && fetch.previous() == previous;
    });
    // If nothing was started for this pair, fetch now in a fresh set driven to its end.
    if (ahead == started_.end()) return FetchAhead(url, pump_, previous).Take();
    std::optional<Text> page = ahead->Take();
    // Erased after Take, so each started fetch is handed out once.
    started_.erase(ahead);
    return page;
}

}  // namespace dq
