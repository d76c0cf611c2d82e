#include "forms/window_font.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace dq {

// The families are handed to Qt as a list rather than looked up in the font database by
// writing system first: that look-up reads the language coverage of every installed font and
// cost a tenth of the start.
QFont WindowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Zen Hei Sharp"), QStringLiteral("WenQuanYi Zen Hei"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(12);
    return font;
}

void UseWindowFont(QApplication& app) { app.setFont(WindowFont()); }

}  // namespace dq
