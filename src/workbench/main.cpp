// Program start: with an option of the runs without a window (--generate, ...) that run and
// its exit status; otherwise the program-wide values, a font that draws the Chinese captions,
// and the main window; events are handled until the main window is closed.
#include <QApplication>
#include <QFont>
#include <iostream>
#include <string>
#include <vector>

#include "forms/workbench_state.h"
#include "storage/run_directory.h"
#include "unattended/command_line.h"
#include "workbench/main_window.h"

namespace {

// A font that draws the Chinese captions: the first of these families that is installed, the
// system default otherwise. The families are handed to Qt as a list rather than looked up in
// the font database by writing system first: that look-up reads the language coverage of every
// installed font and cost a tenth of the start.
void UseChineseFont(QApplication& app) {
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(12);
    app.setFont(font);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto status = dq::RunWithoutWindow(arguments, std::cout, std::cerr)) return *status;

    QApplication app(argc, argv);
    UseChineseFont(app);
    dq::WorkbenchState state;
    dq::MainWindow window(state, dq::RunDirectory());
    return app.exec();
}
