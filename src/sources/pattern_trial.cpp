#include "sources/pattern_trial.h"

#include <algorithm>
#include <string>

#include "content/feed_reader.h"
#include "content/news_catalogue.h"
#include "content/news_extraction.h"
#include "content/news_reading.h"
#include "forms/control_names.h"
#include "forms/message_texts.h"
#include "forms/plain_form.h"
#include "text/gbk_literal.h"
#include "web/fetch.h"

namespace dq {
namespace {

using namespace dq::literals;

constexpr int kShownHeadlines = 3;

template <typename Duration>
Duration AtMost(Duration inForce, Duration bound) {
    return inForce.count() > 0 ? std::min(inForce, bound) : bound;
}

// The controls ExtractNews consults, set as the custom-source page has them; short links stay
// off, so a trial never calls a short-link service.
PlainForm TrialForm(const PatternTrialSettings& settings) {
    PlainForm form;
    form.setCurrentIndex(controls::kNewsTabs, kCustomSourcePage);
    form.setText(controls::kLinkBase, settings.linkBase);
    form.setChecked(controls::kLinksOn, settings.linksOn);
    form.setChecked(controls::kShortLinksOn, false);
    return form;
}

// "订阅源：N 条": the page is a feed of N items.
Text FeedCount(int items) { return "订阅源："_gbk + std::to_string(items) + " 条"_gbk; }

}  // namespace

web::FetchLimits PatternTrialLimits(const web::FetchLimits& inForce) {
    web::FetchLimits limits = inForce;
    limits.connectTimeout =
        AtMost(inForce.connectTimeout, std::chrono::milliseconds(kPatternTrialTimeLimit));
    limits.stallTimeout = AtMost(inForce.stallTimeout, kPatternTrialTimeLimit);
    limits.totalTimeout =
        AtMost(inForce.totalTimeout, std::chrono::milliseconds(kPatternTrialTimeLimit));
    return limits;
}

Text TryPattern(const Text& address, const Text& pattern, const PatternTrialSettings& settings) {
    FetchOptions options;
    options.limits = PatternTrialLimits(web::CurrentFetchLimits());
    options.whileWaiting = settings.whileWaiting;
    const Text body = TextFromBytes(WebFetchBytes(address, options));
    if (body.empty()) return "没有取到网页：地址打不开、15 秒内没有取完，或网页是空的。"_gbk;

    const NewsRequest request{address, pattern, settings.fromUtf8, settings.groups};
    const NewsHeadlines found =
        ReadHeadlines(TrialForm(settings), request, SourcePage(request, body), kShownHeadlines);
    if (!found.compiled) return messages::PatternFailed();
    // A feed without items is still told as a feed; a page that is no feed and matches
    // nothing fails as an empty page does.
    if (!found.feed && found.matchCount == 0) return messages::NothingMatched();
    Text outcome = found.feed ? FeedCount(found.matchCount)
                              : "匹配数量："_gbk + std::to_string(found.matchCount);
    outcome += "\r\n";
    const auto shown = std::min<std::size_t>(found.lines.size(), found.matchCount);
    for (std::size_t i = 0; i < shown; ++i) outcome += found.lines[i];
    // The page is a feed although a pattern was given: the pattern may be left empty.
    if (!ReadsAsFeed(request)) {
        if (const std::optional<Feed> feed = ReadFeed(body, address, 0)) {
            outcome += FeedCount(static_cast<int>(feed->itemCount));
            outcome += "（正则留空即按订阅源读取）\r\n"_gbk;
        }
    }
    return outcome;
}

}  // namespace dq
