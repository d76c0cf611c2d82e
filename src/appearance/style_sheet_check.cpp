#include "appearance/style_sheet_check.h"

#include <QtGui/private/qcssparser_p.h>

namespace dq {

// The parser Qt's style sheet style runs on an application style sheet.
bool QtReadsStyleSheet(const QString& sheet) {
    QCss::Parser parser(sheet);
    QCss::StyleSheet parsed;
    return parser.parse(&parsed);
}

}  // namespace dq
