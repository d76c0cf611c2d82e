/*
 * Turns a pattern's matches on a fetched page into numbered headline lines for the news box.
 * MatchPattern compiles the pattern into a PatternMatches, and FindNewsHeadlines counts the
 * matches and picks the link base. FormatHeadlines lays out the lines and shortens the links as
 * one batch, and ShowHeadlines appends the lines or reports the failure.
 */
#include "content/news_extraction.h"

#include <algorithm>
#include <memory>
#include <string>

#include "forms/control_names.h"
#include "forms/message_texts.h"
#include "services/regex_service.h"
#include "shortlink/short_link.h"
#include "text/text_utils.h"

namespace dq {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// The count comes from the preset file, where a hand-edited value may be anything; two
// billion lines would hang the window. The combo box offers at most 12.
constexpr int kMaxHeadlines = 100;

// A pattern's matches as headlines: the link and the title from the groups named.
class PatternMatches : public FoundHeadlines {
  public:
    explicit PatternMatches(NewsGroups groups) : groups_(groups) {}
    int count() const override { return regex.MatchCount(); }
    Text title(int k) const override { return regex.GroupText(k, groups_.title); }
    Text link(int k) const override {
        // A link group of 0 means the pattern captures no link, so each link is empty and only the
        // base remains.
        return groups_.link > 0 ? regex.GroupText(k, groups_.link) : Text{};
    }

    RegexService regex;

  private:
    NewsGroups groups_;
};

}  // namespace

// The loop runs once per dot of the title and removes at most one stretch per pass. Erasing from
// at - 1 reads at as counted from 1, so an at of 0 leaves the text unchanged. For "a.b.c" the
// first pass builds ".b." and leaves "ac".
Text StripDotSegments(const Text& title) {
    Text result = title;
    const std::size_t dots = text::Count(result, ".");
    for (std::size_t i = 0; i < dots; ++i) {
        const Text stretch = "." + TextBetween(result, ".", ".") + ".";
        const std::size_t at = text::Find(result, stretch);
        if (at != 0) result.erase(at - 1, stretch.size());
    }
    return result;
}

Text TidyLink(const Text& link) {
    Text tidied = link;
    if (tidied.starts_with(kCrLf)) tidied.erase(0, kCrLf.size());
    if (tidied.ends_with(kCrLf)) tidied.erase(tidied.size() - kCrLf.size());
    RegexService regex;
    // Removes the lone CR or LF left next to a line break once the outer CR LF pairs are gone; the
    // matches are replaced with nothing.
    regex.Create("(?:^\\r|\\n$)", tidied);
    return regex.ReplaceMatches(Text{});
}

Text NewsLinkBase(const Form& form) {
    const int page = form.currentIndex(controls::kNewsTabs);
    // Only page 2 with the Deyang button checked gets a base, because that site's links are
    // relative.
    if (page == 2 && form.checked(controls::kLocalDeyang)) return DeyangLinkBase();
    if (page == kCustomSourcePage) return form.text(controls::kLinkBase);
    return {};
}

std::vector<Text> FormatHeadlines(const Form& form, const FoundHeadlines& found, int count,
                                  const Text& base, ShortLinkRun* shortLinks) {
    const bool linksOn = form.checked(controls::kLinksOn);
    const bool shortLinksOn = form.checked(controls::kShortLinksOn);
    // Every one of the count lines is made, also those beyond the last match: they read empty
    // groups and so carry only their number (and the bare base as link).
    count = std::min(count, kMaxHeadlines);
    std::vector<Text> links;
    // Whenever links are on, links holds exactly count entries, which the indexing further down
    // relies on.
    for (int k = 1; k <= count && linksOn; ++k) links.push_back(TidyLink(base + found.link(k)));
    // The short links of the extraction are asked for together.
    if (shortLinksOn && !links.empty()) {
        // ownRun lives through the ShortenLinks call and stands in when the caller passes no run.
        ShortLinkRun ownRun;
        links = ShortenLinks(form, links, shortLinks != nullptr ? *shortLinks : ownRun);
    }
    std::vector<Text> lines;
    for (int k = 1; k <= count; ++k) {
        Text item = std::to_string(k) + "." + StripDotSegments(found.title(k));
        item += kCrLf;
        if (linksOn) {
            item += links[static_cast<std::size_t>(k - 1)];
            item += kCrLf;
        }
        lines.push_back(std::move(item));
    }
    return lines;
}

std::unique_ptr<FoundHeadlines> MatchPattern(const Text& pattern, services::GbkSubject page,
                                             NewsGroups groups) {
    auto matches = std::make_unique<PatternMatches>(groups);
    // A pattern that fails to compile yields null, which FindNewsHeadlines records as not
    // compiled.
    if (!matches->regex.Create(pattern, std::move(page), false, true, true, true)) return nullptr;
    return matches;
}

NewsHeadlines FindNewsHeadlines(const Form& form, const Text& pattern, services::GbkSubject page,
                                int count, NewsGroups groups, ShortLinkRun* shortLinks) {
    NewsHeadlines found;
    const std::unique_ptr<FoundHeadlines> matches = MatchPattern(pattern, std::move(page), groups);
    found.compiled = matches != nullptr;
    found.matchCount = matches ? matches->count() : 0;
    // With no match the function returns before the form is read for a link base, and lines stay
    // empty, so ShowHeadlines reports that nothing was found.
    if (found.matchCount == 0) return found;
    const Text base = form.checked(controls::kLinksOn) ? NewsLinkBase(form) : Text{};
    found.lines = FormatHeadlines(form, *matches, count, base, shortLinks);
    return found;
}

void ExtractNews(Form& form, const WorkbenchState& state, Messages& messages, const Text& pattern,
                 const Text& page, NewsGroups groups, ShortLinkRun* shortLinks) {
    ExtractNews(form, state, messages, pattern, services::GbkSubject(page), groups, shortLinks);
}

void ExtractNews(Form& form, const WorkbenchState& state, Messages& messages, const Text& pattern,
                 services::GbkSubject page, NewsGroups groups, ShortLinkRun* shortLinks) {
    ShowHeadlines(form, messages,
                  FindNewsHeadlines(form, pattern, std::move(page), state.newsCount, groups,
                                    shortLinks));
}

void ShowHeadlines(Form& form, Messages& messages, const NewsHeadlines& found) {
    if (!found.compiled) {
        messages.show(messages::PatternFailed(), MessageIcon::Error);
        return;
    }
    if (found.matchCount == 0) {
        messages.show(messages::NothingMatched(), MessageIcon::Error);
        return;
    }
    // Lines are appended after whatever the box already holds; clearing it is left to the caller.
    for (const Text& item : found.lines) form.appendText(controls::kNewsBox, item);
}

}  // namespace dq
