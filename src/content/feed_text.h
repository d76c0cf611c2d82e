// The texts of feed items as the briefing shows them: titles as plain text and links made
// absolute against the feed's address.
#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

namespace dq::feeds {

// White space runs (line breaks, tabs, no-break and ideographic spaces) become one blank; no
// blank at either end. With html, tags are removed first and character references (named,
// decimal, hexadecimal) decoded after, so text that was escaped twice stays visible as text.
QString PlainTitle(QStringView text, bool html);

// link resolved against base; empty when link is blank.
QString ResolvedLink(const QUrl& base, QStringView link);

}  // namespace dq::feeds
