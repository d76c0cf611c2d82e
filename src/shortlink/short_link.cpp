/*
 * Turns news links into short links through the service row selected in the interface list, and
 * percent-encodes and reads back that service's texts. ShortenLinks reads the row's method,
 * template and address, builds one request per link not already known to the ShortLinkRun, and
 * sends them together. It then walks the links in order and picks each short link from its answer
 * with ShortLinkFromResponse. Answered requests are stored in the run, so a later call in the same
 * run reuses them instead of asking again.
 */
#include "shortlink/short_link.h"

#include <array>
#include <string_view>

#include "forms/control_names.h"
#include "services/json_reader.h"
#include "text/encoding.h"
#include "text/text_utils.h"
#include "web/http_verbs.h"
#include "web/web_request.h"

namespace dq {
namespace {

// Columns of the selected interface row: 2 holds "POST" or "GET", 5 the parameter template with
// "$Url$", 6 the address.
constexpr int kMethodColumn = 2;
constexpr int kTemplateColumn = 5;
constexpr int kAddressColumn = 6;
// The requests of one extraction under way at once; they all go to the service's host.
constexpr std::size_t kRequestsPerHost = 6;

// One key that ShortLinkFromResponse looks for in an answer; ignoreCase lets the search match it
// in any letter case.
struct AnswerKey {
    std::string_view searchText;
    bool ignoreCase;
};

// Tried in this order; the member read is the key as written here.
constexpr std::array<AnswerKey, 6> kAnswerKeys = {{{"Parameter", false},
                                                  {"tinyurl", false},
                                                  {"shortUrl", true},
                                                  {"url_short", false},
                                                  {"url", false},
                                                  {"list", false}}};

// Whether the service let a request run into its time-out: the rest of the extraction is then
// not asked.
bool ServiceFellSilent(const RequestReport& report) { return report.timedOut; }

// '_' and '~' are not in this set, so PercentEncode writes them as %5F and %7E even when
// keepUnreserved is set.
bool IsUnreserved(unsigned char byte) {
    return byte == '-' || byte == '.' || (byte >= '0' && byte <= '9') ||
           (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

}  // namespace

// Each byte becomes three characters, for example ' ' (0x20) gives "%20", so reserving size * 3
// covers the worst case. With keepUnreserved, "a b" gives "a%20b"; without it, the 'a' also
// becomes "%61".
Text PercentEncode(const Text& text, bool keepUnreserved, bool utf8First) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const Text bytes = utf8First ? AnsiToUtf8(text) : text;
    Text encoded;
    encoded.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (keepUnreserved && IsUnreserved(byte)) {
            encoded += c;
            continue;
        }
        encoded += '%';
        encoded += kHex[byte >> 4];
        encoded += kHex[byte & 0xF];
    }
    return encoded;
}

// text::Find returns 0 when a key is absent, so the first key present anywhere in the raw text
// picks the member. An empty answer matches no key and comes back empty.
Text ShortLinkFromResponse(const Text& answer) {
    JsonReader reader;
    const JsonValue value = reader.Parse(answer);
    for (const AnswerKey& key : kAnswerKeys) {
        if (text::Find(answer, key.searchText, 1, key.ignoreCase) != 0)
            return JsonReader::MemberText(value, Text(key.searchText));
    }
    return answer;
}

// Runs are keyed by the whole row and the link bytes, so the same link sent through another
// service, or through an edited template, is asked again.
const Text* ShortLinkRun::known(const Row& row, const Text& link) const {
    const auto found = made_.find({row, link});
    return found != made_.end() ? &found->second : nullptr;
}

// insert_or_assign keeps the latest short link when the same row and link are stored twice.
void ShortLinkRun::remember(const Row& row, const Text& link, Text shortLink) {
    made_.insert_or_assign({row, link}, std::move(shortLink));
}

std::vector<Text> ShortenLinks(const Form& form, const std::vector<Text>& links, ShortLinkRun& run) {
    const int selected = form.selectedRow(controls::kInterfaceList);
    const ShortLinkRun::Row row{form.cell(controls::kInterfaceList, selected, kMethodColumn),
                                form.cell(controls::kInterfaceList, selected, kTemplateColumn),
                                form.cell(controls::kInterfaceList, selected, kAddressColumn)};
    const auto& [method, parameterTemplate, address] = row;
    // Any other method, exact case included, returns the links untouched and sends nothing.
    if (method != "POST" && method != "GET") return links;

    // One request for every link the run does not know yet, in the order of first occurrence.
    std::vector<RequestCall> calls;
    std::map<Text, std::size_t> callOf;
    for (const Text& link : links) {
        // Duplicate links share the index of their first request, so a link that occurs twice is
        // sent once.
        if (run.known(row, link) != nullptr || callOf.contains(link)) continue;
        callOf.emplace(link, calls.size());
        // PercentEncode runs with its defaults, so every byte of the link is escaped: "a/" becomes
        // "%61%2F".
        const Text parameters = text::ReplaceAll(parameterTemplate, "$Url$", PercentEncode(link), true);
        RequestCall& call = calls.emplace_back();
        // GET appends the filled template to the address; POST sends the address as is and the
        // template as the body.
        call.url = method == "GET" ? address + parameters : address;
        if (method == "POST") {
            call.options.method = web::kPostMethod;
            call.options.postText = parameters;
        }
        call.options.pump = run.pump();
    }
    // All reports are sized before their addresses are taken, so the pointers stored in each call
    // stay valid.
    std::vector<RequestReport> reports(calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) calls[i].options.report = &reports[i];
    TogetherSettings settings;
    settings.maxInFlight = kRequestsPerHost;
    // Once the request at index has timed out, WebRequestsTogether stops sending the requests
    // still waiting.
    settings.stopAfter = [&reports](std::size_t index) { return ServiceFellSilent(reports[index]); };
    settings.pump = run.pump();
    const std::vector<Text> answers = WebRequestsTogether(calls, settings);

    // Each link's short link where its line stands, as one request after another gives them.
    std::vector<Text> shortLinks;
    shortLinks.reserve(links.size());
    // Turns true at the first link whose request timed out; every later link that the run does not
    // know gets "" from ShortLinkFromResponse of an empty answer.
    bool silent = false;
    for (const Text& link : links) {
        if (const Text* known = run.known(row, link)) {
            shortLinks.push_back(*known);
        } else if (silent) {
            shortLinks.push_back(ShortLinkFromResponse(Text()));
        } else {
            const std::size_t call = callOf.at(link);
            shortLinks.push_back(ShortLinkFromResponse(answers[call]));
            silent = ServiceFellSilent(reports[call]);
        }
    }
    // Only requests that got headers and did not time out are stored, so a failed or unsent link
    // is asked again on the next call in the run.
    for (const auto& [link, call] : callOf) {
        const RequestReport& report = reports[call];
        if (!report.headersOut.empty() && !ServiceFellSilent(report))
            run.remember(row, link, ShortLinkFromResponse(answers[call]));
    }
    return shortLinks;
}

Text ShortenLink(const Form& form, const Text& link, ShortLinkRun& run) {
    // ShortenLinks returns one element per link, or the links themselves, so front() always exists
    // for a single link.
    return ShortenLinks(form, {link}, run).front();
}

}  // namespace dq
