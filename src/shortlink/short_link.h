// The conversion of news links into short links through the interface row selected in
// 超级列表框_接口列表 (see interface_list.h): its method (column 2, "POST" or "GET", exactly),
// parameter template (column 5) and address (column 6), read afresh for every extraction.
//
//   ShortLinkRun run(pump);                         // one per click (or per news preview)
//   links = ShortenLinks(form, links, run);         // the links of one extraction, together
#pragma once

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/event_pump.h"
#include "forms/form.h"
#include "text/text.h"

namespace dq {

// What the short links of one run share (one click, in the window or --generate; one news
// preview): the event pump, and the short link every answered request got, by interface row
// and link bytes. A link shortened once in a run is not sent again: the quote step's second
// news preview takes the first preview's short links, so a service that mints a new code per
// request does not make a second short link for nothing.
class ShortLinkRun {
public:
    // The selected row's columns that make a request: method, template and address.
    using Row = std::tuple<Text, Text, Text>;

    explicit ShortLinkRun(EventPump pump = {}) : pump_(std::move(pump)) {}

    const EventPump& pump() const { return pump_; }
    // The short link the run already got for link through row; null when none.
    const Text* known(const Row& row, const Text& link) const;
    void remember(const Row& row, const Text& link, Text shortLink);

private:
    EventPump pump_;
    std::map<std::pair<Row, Text>, Text> made_;
};

// The short links of one extraction's links, in their order; the links unchanged when no row
// is selected or the selected row's method is neither "POST" nor "GET" (no request is made
// then). The requests go out together, at most six at a time (they all go to one host; six is
// what browsers allow per host), each link once. The service gets one time-out per extraction:
// once a request has run into its time-out, requests not yet sent are not sent, and every
// link after the one that timed out gets the empty short link it would get had the links been
// asked one after another. Refused or unreachable services fail fast and keep being asked.
std::vector<Text> ShortenLinks(const Form& form, const std::vector<Text>& links, ShortLinkRun& run);

// ShortenLinks of one link.
Text ShortenLink(const Form& form, const Text& link, ShortLinkRun& run);

// The short link in a service's answer: the member named by the first of "Parameter",
// "tinyurl", "shortUrl" (in any letter case), "url_short", "url", "list" that occurs anywhere
// in the answer text; the answer itself when none occurs.
Text ShortLinkFromResponse(const Text& answer);

// Every byte as "%" and two upper-case hex digits. keepUnreserved leaves "-", ".", digits and
// ASCII letters as they are; utf8First encodes the UTF-8 form of the text instead.
Text PercentEncode(const Text& text, bool keepUnreserved = false, bool utf8First = false);

}  // namespace dq
