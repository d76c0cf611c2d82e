#include "content/news_reading.h"

#include <algorithm>
#include <optional>

#include "content/feed_reader.h"

namespace dq {
namespace {

// A feed's items as headlines, the first wanted of them read out; a page that is no feed has
// none.
class FeedItems : public FoundHeadlines {
  public:
    FeedItems(const NewsRequest& request, const services::GbkSubject& page, int wanted)
        : feed_(ReadFeed(page.Gbk(), request.address,
                         static_cast<std::size_t>(std::max(wanted, 0)))) {}
    bool isFeed() const { return feed_.has_value(); }
    int count() const override { return feed_ ? static_cast<int>(feed_->itemCount) : 0; }
    Text title(int k) const override { return item(k) ? item(k)->title : Text{}; }
    Text link(int k) const override { return item(k) ? item(k)->link : Text{}; }

  private:
    const FeedItem* item(int k) const {
        if (!feed_ || k < 1 || static_cast<std::size_t>(k) > feed_->items.size()) return nullptr;
        return &feed_->items[static_cast<std::size_t>(k - 1)];
    }

    std::optional<Feed> feed_;
};

// Whether the page is converted from UTF-8 before it is read: for a pattern when the source
// sends UTF-8; never for a feed, which names its own character set.
bool ConvertsFromUtf8(const NewsRequest& request) {
    return request.fromUtf8 && !ReadsAsFeed(request);
}

}  // namespace

bool ReadsAsFeed(const NewsRequest& request) { return request.pattern.empty(); }

services::GbkSubject SourcePage(const NewsRequest& request, Text body) {
    return MakeNewsPage(std::move(body), ConvertsFromUtf8(request));
}

services::GbkSubject FetchSourcePage(const NewsRequest& request, NewsPageMemo* memo,
                                     const EventPump& pump) {
    const bool convert = ConvertsFromUtf8(request);
    return memo != nullptr ? memo->Fetch(request.address, convert)
                           : FetchNewsPage(request.address, convert, pump);
}

std::unique_ptr<FoundHeadlines> FindHeadlines(const NewsRequest& request, services::GbkSubject page,
                                              int wanted) {
    if (!ReadsAsFeed(request))
        return MatchPattern(request.pattern, std::move(page), request.groups);
    return std::make_unique<FeedItems>(request, page, wanted);
}

NewsHeadlines ReadHeadlines(const Form& form, const NewsRequest& request, services::GbkSubject page,
                            int count, ShortLinkRun* shortLinks) {
    if (!ReadsAsFeed(request)) {
        return FindNewsHeadlines(form, request.pattern, std::move(page), count, request.groups,
                                 shortLinks);
    }
    NewsHeadlines found;
    const FeedItems items(request, page, count);
    found.compiled = true;
    found.feed = items.isFeed();
    found.matchCount = items.count();
    if (found.matchCount > 0) found.lines = FormatHeadlines(form, items, count, Text{}, shortLinks);
    return found;
}

}  // namespace dq
