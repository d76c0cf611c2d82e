// Whether Qt can read a style sheet. Qt drops an application style sheet it cannot parse
// whole and draws every window unstyled, so a skin whose sheet Qt would drop is refused before
// it replaces the one in force.
#pragma once

#include <QString>

namespace dq {

// True when Qt's own style sheet parser reads sheet (an empty sheet included).
bool QtReadsStyleSheet(const QString& sheet);

}  // namespace dq
