/*
 * Builds the list of news sources to check and checks each one by fetching its page and matching
 * it the way the news preview does. SourcesToCheck takes every catalogue entry through
 * BuiltInSourceToCheck and appends the custom source when it has an address. CheckSource times one
 * fetch and match. CheckSources spreads the list over worker threads, which pull indices from a
 * shared atomic counter and hand each result to a callback on their own thread.
 */
#include "health/source_check.h"

#include <algorithm>
#include <thread>

#include "content/news_extraction.h"
#include "content/news_reading.h"
#include "text/encoding.h"
#include "text/gbk_literal.h"
#include "web/fetch.h"

namespace dq {
namespace {

using namespace dq::literals;

// The captions of the news tab pages, without their padding blanks.
const Text& PageCaption(int page) {
    static const Text captions[] = {"频道新闻"_gbk, "网站热搜"_gbk, "本地新闻"_gbk, "自定义信息源"_gbk};
    // The page is clamped into 0..kCustomSourcePage, so a negative page gets the first caption and
    // too large a page gets the last one the clamp allows.
    return captions[std::clamp(page, 0, kCustomSourcePage)];
}

// The caption of a source's radio button: its control name after "单选框_".
Text RadioCaption(std::string_view control) {
    const std::size_t underscore = control.find('_');
    // A name without an underscore is used whole; for example "单选框_百度热搜" gives "百度热搜", which is
    // then converted from UTF-8 to the ANSI encoding.
    return Utf8ToAnsi(underscore == std::string_view::npos ? control : control.substr(underscore + 1));
}

std::string HostOf(std::string_view address) {
    std::size_t start = address.find("://");
    start = start == std::string_view::npos ? 0 : start + 3;
    const std::size_t end = address.find_first_of("/:?#", start);
    return std::string(address.substr(start, end == std::string_view::npos ? end : end - start));
}

// The status code of the status line that opens a response header block; 0 without one.
int StatusOf(const Text& rawHeaders) {
    if (!rawHeaders.starts_with("HTTP/")) return 0;
    const std::size_t space = rawHeaders.find(' ');
    if (space == Text::npos) return 0;
    // atoi reads the digits after the first space; for example "HTTP/1.1 301 Moved" gives 301.
    return std::atoi(rawHeaders.c_str() + space + 1);
}

}  // namespace

SourceToCheck BuiltInSourceToCheck(const NewsSource& source, const std::string& runDirectory) {
    SourceToCheck check{PageCaption(source.tabPage), RadioCaption(source.control),
                        BuiltInNewsRequest(source, runDirectory), true, source.control};
    // A source the user repaired gets the mark after its name.
    if (check.request.repaired) check.name += "（已修复）"_gbk;
    return check;
}

std::vector<SourceToCheck> SourcesToCheck(const WorkbenchState& state, bool customIsUtf8) {
    std::vector<SourceToCheck> sources;
    for (const NewsSource& source : NewsCatalogue())
        sources.push_back(BuiltInSourceToCheck(source, state.runDirectory));
    // The custom source is listed only when it has an address; it has no control name and is not
    // built-in.
    if (!state.sourceUrl.empty()) {
        sources.push_back({PageCaption(kCustomSourcePage), state.sourceName,
                           {state.sourceUrl, state.sourcePattern, customIsUtf8, NewsGroups{}},
                           false});
    }
    return sources;
}

SourceCheck CheckSource(const SourceToCheck& source) {
    // The time measured covers the fetch and the match together.
    const auto start = std::chrono::steady_clock::now();
    SourceCheck check;
    check.host = HostOf(source.request.address);

    FetchReport report;
    FetchOptions options;
    options.report = &report;
    const Bytes body = WebFetchBytes(source.request.address, options);
    check.status = StatusOf(report.rawHeaders);
    check.bytes = body.size();

    // Read as the news preview reads it: by the pattern, or as a feed.
    const std::unique_ptr<FoundHeadlines> found =
        FindHeadlines(source.request, SourcePage(source.request, TextFromBytes(body)), 1);
    // A null result becomes -1, which the table shows as 正则错误.
    check.matches = found ? found->count() : -1;
    if (check.matches > 0) check.firstHeadline = StripDotSegments(found->title(1));
    check.time = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    return check;
}

void CheckSources(const std::vector<SourceToCheck>& sources,
                  const std::function<void(std::size_t, const SourceCheck&)>& onResult,
                  int parallel, const std::atomic<bool>* stop) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // Each worker claims the next unclaimed index from the shared counter, so every source is
        // checked exactly once, however uneven the fetch times are.
        for (std::size_t index = next++; index < sources.size(); index = next++) {
            // stop is tested only before a new source is taken, so checks already under way run to
            // their end.
            if (stop != nullptr && stop->load()) return;
            onResult(index, CheckSource(sources[index]));
        }
    };
    // There is at least one thread and never more threads than sources. For example, parallel 8
    // with 3 sources starts 3 threads, and an empty list starts none.
    const std::size_t threads =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(parallel, 1)), sources.size());
    std::vector<std::jthread> workers;
    // jthreads join when workers goes out of scope, so the function returns only after every
    // worker has finished.
    for (std::size_t i = 0; i < threads; ++i) workers.emplace_back(work);
}

}  // namespace dq
