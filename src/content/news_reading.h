// How a news source's page is read: by its pattern, or, when the pattern is empty, as a news
// feed (RSS, Atom or JSON Feed). Either way the headlines are laid out by the one headline
// layout of the extraction.
#pragma once

#include <memory>

#include "content/news_catalogue.h"
#include "content/news_extraction.h"
#include "content/news_page.h"
#include "forms/event_pump.h"
#include "forms/form.h"
#include "services/gbk_subject.h"

namespace dq {

// A source with an empty pattern is read as a feed.
bool ReadsAsFeed(const NewsRequest& request);

// The page of request made from body as it arrived, as its reading needs it: a feed as
// fetched (it names its own character set), a page for a pattern converted when the source
// sends UTF-8.
services::GbkSubject SourcePage(const NewsRequest& request, Text body);

// The page of request fetched and made as SourcePage makes it. With memo, as
// NewsPageMemo::Fetch; without, pump runs while the page is awaited.
services::GbkSubject FetchSourcePage(const NewsRequest& request, NewsPageMemo* memo = nullptr,
                                     const EventPump& pump = {});

// What page holds, before any layout: the pattern's matches, or a feed's items with the
// first wanted of them read out (none when the page is no feed). Nothing when the pattern
// does not compile.
std::unique_ptr<FoundHeadlines> FindHeadlines(const NewsRequest& request, services::GbkSubject page,
                                              int wanted);

// FindHeadlines laid out as count headline items (see NewsHeadlines), short links made as part
// of shortLinks (see FormatHeadlines). A feed's links are whole addresses, so no link base goes
// in front of them.
NewsHeadlines ReadHeadlines(const Form& form, const NewsRequest& request, services::GbkSubject page,
                            int count, ShortLinkRun* shortLinks = nullptr);

}  // namespace dq
