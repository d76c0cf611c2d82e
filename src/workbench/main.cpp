// Program start: with an option of the runs without a window (--generate, ...) that run and
// its exit status; otherwise the window font, Qt's texts in Chinese, the program-wide values
// and the main window; events are handled until the main window is closed.
#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "forms/qt_translations.h"
#include "forms/window_font.h"
#include "forms/workbench_state.h"
#include "storage/run_directory.h"
#include "unattended/command_line.h"
#include "workbench/main_window.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto status = dq::RunWithoutWindow(arguments, std::cout, std::cerr)) return *status;

    QApplication app(argc, argv);
    dq::UseWindowFont(app);
    dq::UseQtChineseTranslations(app);
    dq::WorkbenchState state;
    dq::MainWindow window(state, dq::RunDirectory());
    return app.exec();
}
