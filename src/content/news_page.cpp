#include "content/news_page.h"

#include "web/fetch.h"

namespace dq {

// A UTF-8 page is matched on the UTF-8 it came in where that is what decoding its GBK form
// would give, so it is not converted there and back.
services::GbkSubject MakeNewsPage(Text body, bool fromUtf8) {
    return fromUtf8 ? services::GbkSubject::FromUtf8(std::move(body))
                    : services::GbkSubject(std::move(body));
}

services::GbkSubject FetchNewsPage(const Text& address, bool fromUtf8,
                                  const std::function<void()>& pump) {
    return MakeNewsPage(FetchAhead(address, pump).Take().value_or(Text()), fromUtf8);
}

services::GbkSubject NewsPageMemo::Fetch(const Text& address, bool fromUtf8) {
    const Text* kept = KeptBody(address, fromUtf8);
    if (kept == nullptr) {
        page_.reset();  // freed before the next page arrives
        Text body = ahead_ != nullptr ? ahead_->Fetch(address) : WebFetch(address);
        return Keep(address, fromUtf8, MakeNewsPage(std::move(body), fromUtf8));
    }
    std::optional<Text> body =
        ahead_ != nullptr ? ahead_->FetchUnlessSame(address, *kept) : WebFetchUnlessSame(address, *kept);
    if (!body) return *page_;
    page_.reset();
    return Keep(address, fromUtf8, MakeNewsPage(std::move(*body), fromUtf8));
}

const Text* NewsPageMemo::KeptBody(const Text& address, bool fromUtf8) const {
    if (!page_ || address != address_ || fromUtf8 != fromUtf8_) return nullptr;
    if (!fromUtf8) return &page_->Gbk();
    return page_->KeepsGivenUtf8() ? &page_->Utf8() : nullptr;
}

const services::GbkSubject& NewsPageMemo::Keep(const Text& address, bool fromUtf8,
                                               services::GbkSubject page) {
    address_ = address;
    fromUtf8_ = fromUtf8;
    const services::GbkSubject& kept = page_.emplace(std::move(page));
    if (ahead_ != nullptr && !secondStarted_) {
        secondStarted_ = true;
        ahead_->Start(address, KeptBody(address, fromUtf8));
    }
    return kept;
}

}  // namespace dq
