// The extraction of headlines from a fetched news page into 编辑框_新闻: a numbered line per
// headline, each followed by its tidied (and possibly shortened) link when links are on.
#pragma once

#include <memory>
#include <vector>

#include "content/news_catalogue.h"
#include "forms/form.h"
#include "forms/messages.h"
#include "forms/workbench_state.h"
#include "services/gbk_subject.h"
#include "shortlink/short_link.h"
#include "text/text.h"

namespace dq {

// Matches pattern ("#引号" standing for a double quote) over page (GBK) and appends
// state.newsCount headline lines to 编辑框_新闻, reading link and title from the given groups.
// A pattern that does not compile or finds nothing is reported with the error icon. With short
// links on, the links go through the selected interface together, as part of shortLinks (its
// pump runs meanwhile; null: a run of the extraction's own, without pump).
void ExtractNews(Form& form, const WorkbenchState& state, Messages& messages, const Text& pattern,
                 const Text& page, NewsGroups groups = {}, ShortLinkRun* shortLinks = nullptr);
// The same over a page decoded beforehand (see GbkSubject::FromUtf8).
void ExtractNews(Form& form, const WorkbenchState& state, Messages& messages, const Text& pattern,
                 services::GbkSubject page, NewsGroups groups = {},
                 ShortLinkRun* shortLinks = nullptr);

// What a pattern (or a feed) finds on a page, before anything is written.
struct NewsHeadlines {
    bool compiled = false;  // false: the pattern is no valid expression
    int matchCount = 0;     // of a feed: its items
    std::vector<Text> lines;  // the first count headline items, each as ExtractNews writes it
    bool feed = false;        // the page was read as a feed, and is one
};

// The headlines found on one page, whichever way they were found (pattern matches or feed
// items): how many there are and the k-th title and link as the page gives them, k from 1;
// empty Text beyond the last one.
class FoundHeadlines {
  public:
    virtual ~FoundHeadlines() = default;
    virtual int count() const = 0;
    virtual Text title(int k) const = 0;
    virtual Text link(int k) const = 0;
};

// The one layout of headline items, whatever found them: count items (at most 100), k from 1,
// each "k." + the title cleaned by StripDotSegments + CR LF, and with links on a line of
// base + link, tidied, shortened with short links on (the links of the items together, as part
// of shortLinks; null: a run of the layout's own, without pump). Items beyond the last headline
// carry only their number (and the bare base as link).
std::vector<Text> FormatHeadlines(const Form& form, const FoundHeadlines& found, int count,
                                  const Text& base, ShortLinkRun* shortLinks = nullptr);

// pattern run over page as ExtractNews runs it, its matches read from groups; nothing when
// the pattern does not compile.
std::unique_ptr<FoundHeadlines> MatchPattern(const Text& pattern, services::GbkSubject page,
                                             NewsGroups groups);

// Appends found's items to 编辑框_新闻, or says why there are none (a pattern that does not
// compile; nothing found) with the error icon.
void ShowHeadlines(Form& form, Messages& messages, const NewsHeadlines& found);

// Runs pattern as ExtractNews does and makes the first count items (none when the pattern does
// not compile or finds nothing), with links as the form's link boxes and link base ask.
NewsHeadlines FindNewsHeadlines(const Form& form, const Text& pattern, services::GbkSubject page,
                                int count, NewsGroups groups = {},
                                ShortLinkRun* shortLinks = nullptr);

// Removes every stretch from one "." to the next, both dots included, working from the left.
Text StripDotSegments(const Text& title);

// Drops a leading and a trailing CR LF, then every CR that starts the text or follows a line
// break and every LF that ends the text or precedes a line break.
Text TidyLink(const Text& link);

// The text put in front of every link: the Deyang site's base on the local-news page with
// 单选框_德阳 checked, the text of 编辑框_拼接网址 on the custom-source page, else empty.
Text NewsLinkBase(const Form& form);

}  // namespace dq
