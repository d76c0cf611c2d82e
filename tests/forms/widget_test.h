// Shared set-up of the widget tests: one QApplication on the offscreen platform in the
// program's window font, created the first time a test needs it and kept to the end, and the
// dialog wrapper in its recording mode.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "forms/dialogs.h"
#include "forms/window_font.h"

namespace dq::testing {

inline QApplication& Application() {
    static int argc = 1;
    static char name[] = "dawnquill-tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept until the process ends: destroying it among the static objects at exit would
    // outlive parts of Qt it still needs.
    static QApplication* const app = [] {
        auto* created = new QApplication(argc, argv);
        UseWindowFont(*created);  // the windows are tested in the font they are drawn in
        return created;
    }();
    return *app;
}

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override { Application(); }

    // Every box and window is recorded here instead of being shown.
    Dialogs::TestMode dialogs_;
};

}  // namespace dq::testing
