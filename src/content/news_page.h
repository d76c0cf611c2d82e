// The page of a news source as the extraction matches it: fetched, and converted where the
// source sends UTF-8.
//
// A one-click run previews the news twice (the quote step runs the news preview again), and
// the site mostly sends the very same page both times. NewsPageMemo keeps the first page for
// the second: the request goes out again, and when the same bytes arrive the page is matched
// as it was made the first time instead of being converted and decoded once more.
#pragma once

#include <functional>
#include <optional>

#include "services/gbk_subject.h"
#include "text/text.h"
#include "web/fetch.h"

namespace dq {

// The page made from body as it arrived, converted from UTF-8 when fromUtf8.
services::GbkSubject MakeNewsPage(Text body, bool fromUtf8);

// pump runs while the page is awaited.
services::GbkSubject FetchNewsPage(const Text& address, bool fromUtf8,
                                  const std::function<void()>& pump = {});

class NewsPageMemo {
  public:
    // With ahead, the first page is taken from a fetch started ahead, and the second fetch is
    // started ahead as soon as the first page is kept, so that it arrives while the first
    // preview's short links are made.
    explicit NewsPageMemo(FetchesAhead* ahead = nullptr) : ahead_(ahead) {}

    // FetchNewsPage, reusing the kept page when the same bytes arrive for the same address;
    // the page made is kept for the next call.
    services::GbkSubject Fetch(const Text& address, bool fromUtf8);

  private:
    // The body the kept page was made from, when it is at hand (not for a UTF-8 page whose
    // GBK text decodes to other UTF-8: the subject keeps only that decoding).
    const Text* KeptBody(const Text& address, bool fromUtf8) const;
    const services::GbkSubject& Keep(const Text& address, bool fromUtf8, services::GbkSubject page);

    FetchesAhead* ahead_;
    bool secondStarted_ = false;
    Text address_;
    bool fromUtf8_ = false;
    std::optional<services::GbkSubject> page_;
};

}  // namespace dq
