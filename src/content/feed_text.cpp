#include "content/feed_text.h"

#include <array>
#include <optional>
#include <utility>

namespace dq::feeds {
namespace {

// The named references that feed titles use in practice; any other stays as written.
constexpr std::array<std::pair<std::u16string_view, char16_t>, 24> kNamedReferences = {{
    {u"amp", u'&'},        {u"lt", u'<'},          {u"gt", u'>'},          {u"quot", u'"'},
    {u"apos", u'\''},      {u"nbsp", u' '},        {u"hellip", u'\u2026'}, {u"mdash", u'\u2014'},
    {u"ndash", u'\u2013'}, {u"lsquo", u'\u2018'},  {u"rsquo", u'\u2019'},  {u"ldquo", u'\u201C'},
    {u"rdquo", u'\u201D'}, {u"middot", u'\u00B7'}, {u"laquo", u'\u00AB'},  {u"raquo", u'\u00BB'},
    {u"copy", u'\u00A9'},  {u"reg", u'\u00AE'},    {u"trade", u'\u2122'},  {u"times", u'\u00D7'},
    {u"bull", u'\u2022'},  {u"deg", u'\u00B0'},    {u"yen", u'\u00A5'},    {u"emsp", u'\u2003'},
}};

// The longest reference name worth looking for ("#x10FFFF" and the named ones fit).
constexpr qsizetype kLongestReference = 10;

bool StartsTag(QStringView text, qsizetype at) {
    if (at + 1 >= text.size()) return false;
    const QChar next = text[at + 1];
    return next.isLetter() || next == u'/' || next == u'!' || next == u'?';
}

// Tags that end a line or a block part the words around them; inline ones (<b>, <a>, <span>)
// do not, so a Chinese title keeps its characters together.
bool PartsWords(QStringView tag) {
    QStringView name = tag.mid(1);  // after "<"
    if (name.startsWith(u'/')) name = name.mid(1);
    qsizetype length = 0;
    while (length < name.size() && name[length].isLetterOrNumber()) ++length;
    name = name.left(length);
    for (const char16_t* block : {u"br", u"p", u"div", u"li", u"tr", u"td", u"h1", u"h2", u"h3"})
        if (name.compare(QStringView(block), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString WithoutTags(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'<' && StartsTag(text, i)) {
            const qsizetype close = text.indexOf(u'>', i);
            if (close < 0) break;  // an unclosed tag runs to the end
            if (PartsWords(text.mid(i, close - i))) out += u' ';
            i = close;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The character a reference's name stands for; nothing for names we do not know.
std::optional<char32_t> Referenced(QStringView name) {
    if (name.startsWith(u'#')) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        const uint value = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        return static_cast<char32_t>(value);
    }
    for (const auto& [known, character] : kNamedReferences)
        if (name == QStringView(known)) return character;
    return std::nullopt;
}

QString ReferencesDecoded(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            const qsizetype end = text.indexOf(u';', i + 1);
            if (end > i + 1 && end - i - 1 <= kLongestReference) {
                if (const auto character = Referenced(text.mid(i + 1, end - i - 1))) {
                    const char32_t unit = *character;
                    out += QString::fromUcs4(&unit, 1);
                    i = end;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

QString Collapsed(QStringView text) {
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            blank = !out.isEmpty();
            continue;
        }
        if (blank) out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

}  // namespace

QString PlainTitle(QStringView text, bool html) {
    if (!html) return Collapsed(text);
    return Collapsed(ReferencesDecoded(WithoutTags(text)));
}

QString ResolvedLink(const QUrl& base, QStringView link) {
    const QString trimmed = link.trimmed().toString();
    if (trimmed.isEmpty()) return {};
    const QUrl url(trimmed);
    if (!url.isRelative()) return trimmed;  // kept exactly as the feed wrote it
    return base.resolved(url).toString();
}

}  // namespace dq::feeds
