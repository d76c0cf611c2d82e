// The font every window of the program draws its captions in. The windows were laid out for a
// 12-pixel Chinese face whose characters are 12 pixels wide and whose lines are about as tall
// (9-point 宋体 at 96 dpi), so the font is a 12-pixel Chinese face of the same proportions.
#pragma once

class QApplication;
class QFont;

namespace dq {

// The window font: WenQuanYi Zen Hei Sharp (the line height of its 12-pixel size is 12
// pixels, like the face the windows were laid out for), else the other Chinese faces a Linux
// desktop carries; 12 pixels whatever the screen's resolution.
QFont WindowFont();

// Makes the window font the application's font.
void UseWindowFont(QApplication& app);

}  // namespace dq
