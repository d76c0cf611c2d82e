#include "content/xml_feed.h"

#include "content/feed_text.h"
#include "forms/qt_text.h"

namespace dq::feeds {
namespace {

constexpr QStringView kAtomNamespace = u"http://www.w3.org/2005/Atom";

enum class FeedKind { Rss, Atom };

// What an item element gives before it is turned into Text.
struct ItemTexts {
    QString title;
    QString link;
};

std::optional<FeedKind> RootKind(QXmlStreamReader& reader) {
    if (!reader.readNextStartElement()) return std::nullopt;
    if (reader.name() == u"rss" && reader.namespaceUri().isEmpty()) return FeedKind::Rss;
    if (reader.name() == u"feed" && reader.namespaceUri() == kAtomNamespace) return FeedKind::Atom;
    return std::nullopt;
}

bool Is(const QXmlStreamReader& reader, QStringView name, QStringView ns) {
    return reader.name() == name && reader.namespaceUri() == ns;
}

QString ElementText(QXmlStreamReader& reader) {
    return reader.readElementText(QXmlStreamReader::IncludeChildElements);
}

// An RSS <item>: its <title> (HTML in practice, often in CDATA), its <link>, else its <guid>
// unless the guid says it is no address (isPermaLink="false"). Elements of other namespaces
// (content:encoded, dc:title, atom:link) are not the item's own.
ItemTexts ReadRssItem(QXmlStreamReader& reader, const QUrl& base) {
    ItemTexts item;
    QString link;
    QString guid;
    while (reader.readNextStartElement()) {
        if (Is(reader, u"title", {}) && item.title.isEmpty()) {
            item.title = PlainTitle(ElementText(reader), true);
        } else if (Is(reader, u"link", {}) && link.isEmpty()) {
            link = ElementText(reader);
        } else if (Is(reader, u"guid", {}) && guid.isEmpty()) {
            const bool address =
                reader.attributes().value(QLatin1StringView("isPermaLink")) != u"false";
            const QString text = ElementText(reader);
            if (address) guid = text;
        } else {
            reader.skipCurrentElement();
        }
    }
    item.link = ResolvedLink(base, link.trimmed().isEmpty() ? guid : link);
    return item;
}

// An Atom <title> by its type: text (the default) is plain already, html is escaped markup,
// xhtml is markup in elements whose text alone counts.
QString AtomTitle(QXmlStreamReader& reader) {
    const bool html = reader.attributes().value(QLatin1StringView("type")) == u"html";
    return PlainTitle(ElementText(reader), html);
}

// An Atom <entry>: its title and the address of its first rel="alternate" link (a link without
// rel is one), else of its first link of any kind.
ItemTexts ReadAtomEntry(QXmlStreamReader& reader, const QUrl& base) {
    ItemTexts entry;
    bool titled = false;
    QString alternate;
    QString first;
    while (reader.readNextStartElement()) {
        if (Is(reader, u"title", kAtomNamespace) && !titled) {
            entry.title = AtomTitle(reader);
            titled = true;
        } else if (Is(reader, u"link", kAtomNamespace)) {
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString href = attributes.value(QLatin1StringView("href")).toString();
            const QStringView rel = attributes.value(QLatin1StringView("rel"));
            if (first.isEmpty()) first = href;
            if (alternate.isEmpty() && (rel.isEmpty() || rel == u"alternate")) alternate = href;
            reader.skipCurrentElement();
        } else {
            reader.skipCurrentElement();
        }
    }
    entry.link = ResolvedLink(base, alternate.isEmpty() ? first : alternate);
    return entry;
}

}  // namespace

std::optional<Feed> ReadXmlFeed(QXmlStreamReader& reader, const QUrl& base, std::size_t wanted) {
    reader.setNamespaceProcessing(true);
    reader.setEntityExpansionLimit(kFeedEntityExpansionLimit);
    const std::optional<FeedKind> kind = RootKind(reader);
    if (!kind) return std::nullopt;
    const QStringView itemName = *kind == FeedKind::Rss ? u"item" : u"entry";
    const QStringView itemNamespace = *kind == FeedKind::Rss ? QStringView() : kAtomNamespace;

    Feed feed;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        if (!Is(reader, itemName, itemNamespace)) continue;
        ++feed.itemCount;
        if (feed.items.size() >= wanted) {
            reader.skipCurrentElement();  // counted, not read
            continue;
        }
        const ItemTexts item =
            *kind == FeedKind::Rss ? ReadRssItem(reader, base) : ReadAtomEntry(reader, base);
        feed.items.push_back({TextFromQString(item.title), TextFromQString(item.link)});
    }
    if (reader.hasError()) return std::nullopt;
    return feed;
}

}  // namespace dq::feeds
