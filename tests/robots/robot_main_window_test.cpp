// The main window's ways into the group robots: the menu item "群机器人" and "发送到群".
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "forms/busy_state.h"
#include "forms/control_names.h"
#include "robots/robot_settings.h"
#include "robots/trusted_test_ca.h"
#include "support/loopback_site.h"
#include "text/encoding.h"
#include "workbench/test_main_window_fixture.h"

namespace dq::robots {
namespace {

// Runs on the main-window fixture; the tests below read its run directory, form, windows and
// messages.
class RobotMainWindow : public dq::testing::MainWindowTest {};

TEST_F(RobotMainWindow, MenuItemOpensTheRobotWindowOverTheRunDirectory) {
    open();
    // Stands in for the user once the robot window opens: it types a WeCom address into slot 0's
    // webhook box, clicks Save and hands back the dialog's result.
    Dialogs::setWindowHandler([](QDialog& robotWindow) {
        robotWindow.findChild<QLineEdit*>(QString::fromStdString(
                   controls::RobotControl(controls::kRobotWebhookRole, 0)))
            ->setText("https://qyapi.weixin.qq.com/cgi-bin/webhook/send?key=k");
        robotWindow.findChild<QPushButton*>(QString::fromUtf8(controls::kRobotSave.data()))->click();
        return robotWindow.result();
    });
    find<QAction>("群机器人")->trigger();
    EXPECT_EQ(windows(), QStringList{QStringLiteral("群机器人窗口")});
    // Loading from the fixture's run directory shows that the window saved its settings there.
    EXPECT_EQ(LoadRobots(directory.path().toStdString()).robots[0].webhook,
              "https://qyapi.weixin.qq.com/cgi-bin/webhook/send?key=k");
}

TEST_F(RobotMainWindow, PostButtonSendsTheBoxesAndReportsTheRobotsAnswer) {
    TrustedTestCa trustedCa;
    dq::testing::LoopbackSite site{"qyapi.weixin.qq.com"};
    // The refusal comes inside an HTTP 200 answer, so the report must be taken from the errcode in
    // the body.
    site.server.on("/cgi-bin/webhook/send", dq::testing::CannedResponse::Ok(
                                                R"({"errcode":45009,"errmsg":"api freq out of limit"})",
                                                "application/json"));
    RobotList robots;
    robots[0] = {RobotKind::WeCom, "https://qyapi.weixin.qq.com/cgi-bin/webhook/send?key=k", "", true};
    ASSERT_EQ(SaveRobots(directory.path().toStdString(), robots), "");
    open();
    // The form boxes hold ANSI text, so the UTF-8 test text is converted going in and converted
    // back when checked.
    form->setText(controls::kWeatherBox, Utf8ToAnsi("晴\r\n"));
    form->setText(controls::kNewsBox, Utf8ToAnsi("1、新闻\r\n"));
    // Cleared so that shown()[0] and messages()[0] are the post's report alone.
    Dialogs::clearShown();  // whatever the creation sequence showed

    find<QPushButton>("按钮_发送到群")->click();
    EXPECT_EQ(site.server.requests().size(), 1u);
    // The busy state must be released after a refused post too.
    EXPECT_FALSE(BusyState::Active());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], QStringLiteral("机器人1（企业微信）：没有发送。消息被机器人拒绝："
                                            "errcode 45009: api freq out of limit"));
    EXPECT_EQ(Dialogs::shown()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(site.server.lastRequest().header("Content-Type"), "application/json");
    // Posting leaves the news box as it was.
    EXPECT_EQ(AnsiToUtf8(form->text(controls::kNewsBox)), "1、新闻\r\n");
}

}  // namespace
}  // namespace dq::robots
