// News feeds as a news page: an RSS 2.0, Atom 1.0 or JSON Feed 1.x document read into its items,
// each a title as plain text and a link, so that a site that publishes a feed can be a news
// source that does not break when the site's markup changes.
//
//   std::optional<Feed> feed = ReadFeed(body, "https://example.cn/rss.xml", 12);
//   if (feed) for (const FeedItem& item : feed->items) ... item.title, item.link (GBK)
//
// XML is read with QXmlStreamReader: namespaces, CDATA and character and predefined entities
// as XML has them; entities declared in the document's own DOCTYPE are expanded only up to
// the reader's expansion limit, and external entities are never fetched. A document in GBK,
// GB18030 or any other set its XML declaration names is converted by the program's own
// converters before it is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace dq {

struct FeedItem {
    Text title;  // GBK; markup removed, entities decoded, white space collapsed
    Text link;   // resolved against the feed's address; empty when the item names none
};

struct Feed {
    std::size_t itemCount = 0;    // every item of the document
    std::vector<FeedItem> items;  // the first of them, as many as were asked for
};

// Entities of a DOCTYPE may expand to at most this many characters in all; a document that
// asks for more is malformed (the "billion laughs" stay bounded).
inline constexpr int kFeedEntityExpansionLimit = 4096;

// document: the page as fetched. address: where it was fetched from, the base of relative
// links. wanted: how many items are read out; the rest are only counted. Nothing when the
// document is not a feed: not XML or JSON, malformed, another kind of document, or in a
// character set nobody knows.
std::optional<Feed> ReadFeed(std::string_view document, const Text& address, std::size_t wanted);

}  // namespace dq
