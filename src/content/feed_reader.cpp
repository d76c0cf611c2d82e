#include "content/feed_reader.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include "content/json_feed.h"
#include "content/xml_feed.h"
#include "forms/qt_text.h"
#include "text/encoding.h"

namespace dq {
namespace {

// A UTF-8 byte order mark (U+FEFF) in front of the document.
constexpr std::string_view kUtf8Mark = "\uFEFF";

// How far into the document the XML declaration must have ended.
constexpr std::size_t kDeclarationReach = 256;

std::string_view WithoutUtf8Mark(std::string_view document) {
    return document.starts_with(kUtf8Mark) ? document.substr(kUtf8Mark.size()) : document;
}

bool LooksLikeJson(std::string_view document) {
    const std::string_view text = WithoutUtf8Mark(document);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

// The character set the XML declaration names ("GBK", "gb18030", ...); empty when there is no
// declaration, it names none, or a byte order mark says the document is UTF-8 or UTF-16.
std::string DeclaredEncoding(std::string_view document) {
    if (!document.starts_with("<?xml")) return {};
    const std::size_t end = document.substr(0, kDeclarationReach).find("?>");
    if (end == std::string_view::npos) return {};
    const std::string_view declaration = document.substr(0, end);
    std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) return {};
    at = declaration.find_first_of("\"'", at);
    if (at == std::string_view::npos) return {};
    const std::size_t close = declaration.find(declaration[at], at + 1);
    if (close == std::string_view::npos) return {};
    return std::string(declaration.substr(at + 1, close - at - 1));
}

// Whether QXmlStreamReader reads the set itself as it reads the bytes: the Unicode forms.
bool ReaderDecodes(std::string_view encoding) {
    const Text name = text::Lower(encoding);
    return name.empty() || name == "utf-8" || name == "utf8" || name.starts_with("utf-16");
}

std::optional<Feed> ReadXml(std::string_view document, const QUrl& base, std::size_t wanted) {
    const std::string encoding = DeclaredEncoding(document);
    if (ReaderDecodes(encoding)) {
        // The bytes as they are: the reader decodes UTF-8 and UTF-16 (by their marks) itself.
        QXmlStreamReader reader(
            QByteArray::fromRawData(document.data(), static_cast<qsizetype>(document.size())));
        return feeds::ReadXmlFeed(reader, base, wanted);
    }
    // Another set (GBK, GB18030, Big5 ...): our converters make the text; the reader then
    // takes it as text and no longer heeds the declaration.
    const std::optional<Text> gbk = CharsetToAnsi(document, encoding);
    if (!gbk) return std::nullopt;
    QXmlStreamReader reader(ToQString(*gbk));
    return feeds::ReadXmlFeed(reader, base, wanted);
}

}  // namespace

std::optional<Feed> ReadFeed(std::string_view document, const Text& address, std::size_t wanted) {
    const QUrl base(ToQString(address));
    if (LooksLikeJson(document))
        return feeds::ReadJsonFeed(WithoutUtf8Mark(document), base, wanted);
    return ReadXml(document, base, wanted);
}

}  // namespace dq
