// Captions that do not fit their boxes: every label, button, check box, radio button, tab,
// group title, combo item and line-edit text or hint of a window, measured in the font and
// under the style (skin) the widget is drawn with, against the room that style leaves it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace dq::testing {

// One line per caption that is wider or taller than its room: "<objectName> <kind> \"caption\"
// needs WxH, has WxH". Empty when every caption fits. Hidden widgets count too (the pages of a
// tab control that are not current, a box hidden until a choice shows it).
QStringList ClippedCaptions(QWidget& window);

}  // namespace dq::testing
