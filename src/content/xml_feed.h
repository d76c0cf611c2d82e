// RSS 2.0 and Atom 1.0 documents read with QXmlStreamReader (see feed_reader.h).
#pragma once

#include <QUrl>
#include <QXmlStreamReader>
#include <cstddef>
#include <optional>

#include "content/feed_reader.h"

namespace dq::feeds {

// Reads reader's document to its end: the items of an RSS 2.0 channel or the entries of an
// Atom 1.0 feed, the first wanted of them with title and link. Nothing when the root element
// is neither <rss> nor Atom's <feed>, or the document is malformed anywhere.
std::optional<Feed> ReadXmlFeed(QXmlStreamReader& reader, const QUrl& base, std::size_t wanted);

}  // namespace dq::feeds
