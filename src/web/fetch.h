// The lightweight page fetch used by the scrapers: one synchronous HTTP(S) request per call.
//
//   Text page = dq::WebFetch("https://www.tianqi.com/beijing/");
//
// WebFetchBytes is the general form. Its optional parameters live in FetchOptions; those
// whose absence matters are std::optional, and the values the request hands back (merged
// cookies, the header block sent, the raw response headers) land in a FetchReport when the
// caller points options.report at one:
//
//   dq::FetchReport report;
//   dq::FetchOptions options;
//   options.method = 1;
//   options.postText = "a=1";
//   options.cookies = "sid=9";
//   options.report = &report;
//   dq::Bytes body = dq::WebFetchBytes(url, options);
//
// A failure is never reported: it gives an empty body (and whatever the report could hold).
//
// Fetches that do not depend on each other can be in flight together: a FetchAhead starts
// now and goes on while anything else on the thread waits for the network; FetchesAhead keeps
// several by URL for the callers that take them later (one click's weather and news pages).
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "text/text.h"
#include "web/fetch_limits.h"

namespace dq {

// What a request hands back besides its body.
struct FetchReport {
    Text cookies;      // the cookie text supplied, replaced by the merged text after a merge
    Text cookiesOut;   // the cookies the response set, merged with the supplied ones if asked
    Text headersSent;  // the request header block as built and sent (without final CR LF)
    Text rawHeaders;   // the final response's header block, status line first, CR LF separated;
                       // 5,000 spaces when it is 5,000 bytes or longer; empty without a response
};

struct FetchOptions {
    int method = 0;                // 0 GET, 1 POST, 2 HEAD, 3 PUT, 4 OPTIONS, 5 DELETE,
                                   // 6 TRACE, 7 CONNECT; any other number is GET
    Text postText;                 // body for methods other than GET when postBytes is empty
    std::optional<Text> cookies;   // cookie text to send ("a=1; b=2" or a "Cookie: ..." line);
                                   // nullopt when not supplied, which differs from empty
    Text headers;                  // extra request header lines joined by CR LF
    bool noRedirect = false;       // true: a redirect is returned, not followed
    Bytes postBytes;               // body; wins over postText when not empty
    Text proxy;                    // "host:port"; empty for a direct connection
    bool mergeCookies = true;      // merge the supplied cookies into FetchReport::cookiesOut
    bool completeHeaders = true;   // add the default lines the caller's headers lack
    bool normalizeHeaders = true;  // capitalize the caller's header names first
    FetchReport* report = nullptr; // receives the out-values when not null
    std::optional<web::FetchLimits> limits;  // this request's bounds; nullopt: those in force
    std::function<void()> whileWaiting;      // called while the transfer runs (an event pump)
};

// The response body of one request for url. URLs without a scheme are http; "https://" in
// any case selects TLS, and any server certificate is accepted.
Bytes WebFetchBytes(const Text& url, const FetchOptions& options = {});

// The body of a plain GET for url as Text: the bytes up to its first NUL.
Text WebFetch(const Text& url);

// WebFetch of a page whose previous body the caller still holds (a Text, so without NUL):
// nullopt when the same bytes arrive again, which are then compared as they arrive instead of
// being stored; otherwise the page, as WebFetch gives it. The request goes out either way.
std::optional<Text> WebFetchUnlessSame(const Text& url, const Text& previous);

namespace web {
class TransferSet;
struct TransferResult;
}  // namespace web

// A plain GET of url (as WebFetch makes it) started at construction. Dropped untaken, it is
// given up.
class FetchAhead {
public:
    // With previous, its bytes are compared as they arrive, as WebFetchUnlessSame does;
    // previous must outlive the fetch. pump runs while Take waits.
    explicit FetchAhead(const Text& url, std::function<void()> pump = {},
                        const Text* previous = nullptr);
    ~FetchAhead();
    FetchAhead(const FetchAhead&) = delete;
    FetchAhead& operator=(const FetchAhead&) = delete;

    const Text& url() const { return url_; }
    const Text* previous() const { return previous_; }
    // Waits for the fetch to end; the page as WebFetch gives it, or nullopt when it arrived
    // equal to previous. Once.
    std::optional<Text> Take();
    // Waits for the fetch to end, for a Take later.
    void Wait();

private:
    Text url_;
    const Text* previous_;
    std::unique_ptr<web::TransferSet> set_;
    std::unique_ptr<web::TransferResult> result_;
};

// Fetches started ahead, taken by URL in the order they were started; a URL with none left
// is fetched when asked. pump runs whenever a fetch is waited for.
class FetchesAhead {
public:
    explicit FetchesAhead(std::function<void()> pump = {}) : pump_(std::move(pump)) {}

    void Start(const Text& url, const Text* previous = nullptr);
    // Waits until every fetch started so far has ended (so that none waits undriven behind a
    // message box the caller shows next).
    void WaitForAll();
    // WebFetch of url, from the first fetch of it started ahead when there is one.
    Text Fetch(const Text& url);
    // WebFetchUnlessSame of url and previous, from a fetch started ahead with that previous
    // when there is one.
    std::optional<Text> FetchUnlessSame(const Text& url, const Text& previous);

private:
    // The first fetch of url with previous started ahead, taken out; a new one when none is.
    std::optional<Text> Take(const Text& url, const Text* previous);

    std::function<void()> pump_;
    std::list<FetchAhead> started_;
};

}  // namespace dq
