// Text on the picture page's rich-text boxes: the page's character format (宋体, falling back
// to an installed CJK face, 14 pt, raised 2 pt, no effects, automatic colour).
#pragma once

class QString;
class QTextEdit;

namespace dq {

// Gives box the page text format and sets its text (CR LF and CR end lines); the format
// covers every character and every paragraph mark, so an empty line is as tall as a full one.
void SetPageText(QTextEdit& box, const QString& text);

}  // namespace dq
