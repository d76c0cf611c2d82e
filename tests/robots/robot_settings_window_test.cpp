/*
 * Drives RobotSettingsWindow as a user would, finding each control by the object name
 * controls::RobotControl gives a role and slot. It then reads back what LoadRobots sees in the
 * directory. RecordingMessages keeps the messages the window shows, ANSI-encoded, so tests compare
 * them after AnsiToUtf8. The tests cover an unreadable file, a round trip, keeping, replacing or
 * clearing a stored secret, the WeCom slot without a secret box, and a refused save.
 */
#include "robots/robot_settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

#include "forms/control_names.h"
#include "storage/presets_temp_dir.h"
#include "support/case_name.h"
#include "support/recording_messages.h"
#include "text/encoding.h"
#include "workbench/test_main_window_fixture.h"

namespace dq::robots {
namespace {

using dq::testing::ReadBytes;
using dq::testing::TempDir;

class RobotSettingsWindowTest : public dq::testing::WidgetTest {
protected:
    template <typename Widget>
    Widget* control(RobotSettingsWindow& window, std::string_view role, int slot) {
        auto* widget = window.findChild<Widget*>(
            QString::fromStdString(controls::RobotControl(role, slot)));
        EXPECT_NE(widget, nullptr) << controls::RobotControl(role, slot);
        return widget;
    }
    void clickSave(RobotSettingsWindow& window) {
        window.findChild<QPushButton*>(QString::fromUtf8(controls::kRobotSave.data()))->click();
    }

    TempDir dir;
    // Collects each message the window shows, in order, with its icon.
    dq::testing::RecordingMessages messages;
};

// A directory where the robot file belongs: the window names it and why, opens with empty
// slots, and a save is refused with the same reason instead of replacing it.
TEST_F(RobotSettingsWindowTest, AnUnreadableRobotFileIsNamedAndNotReplaced) {
    const std::string path = RobotFilePath(dir.path());
    std::filesystem::create_directory(path);
    RobotSettingsWindow window(dir.path(), messages);
    // The window reports the problem once, as it opens.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(AnsiToUtf8(messages.shown[0].text), "无法读取 " + path + "：这是一个文件夹");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
    control<QLineEdit>(window, controls::kRobotWebhookRole, 0)
        ->setText("https://qyapi.weixin.qq.com/x");
    clickSave(window);
    ASSERT_EQ(messages.shown.size(), 2u);
    // The save is refused with the same reason after a "群机器人没有保存：" prefix; the dialog is not
    // accepted and the directory is left standing.
    EXPECT_EQ(AnsiToUtf8(messages.shown[1].text),
              "群机器人没有保存：无法读取 " + path + "：这是一个文件夹");
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(RobotSettingsWindowTest, EnteredRobotsAreSavedAndShownAgain) {
    {
        RobotSettingsWindow window(dir.path(), messages);
        control<QCheckBox>(window, controls::kRobotEnabledRole, 1)->setChecked(true);
        // Index 1 is 钉钉, as the reopened window confirms at the end.
        control<QComboBox>(window, controls::kRobotKindRole, 1)->setCurrentIndex(1);  // 钉钉
        control<QLineEdit>(window, controls::kRobotWebhookRole, 1)
            ->setText(" https://oapi.dingtalk.com/robot/send?access_token=t ");
        control<QLineEdit>(window, controls::kRobotSecretRole, 1)->setText("SECone");
        clickSave(window);
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    const RobotList stored = LoadRobots(dir.path()).robots;
    EXPECT_TRUE(stored[1].enabled);
    EXPECT_EQ(stored[1].kind, RobotKind::DingTalk);
    EXPECT_EQ(stored[1].webhook, "https://oapi.dingtalk.com/robot/send?access_token=t");
    EXPECT_EQ(stored[1].secret, "SECone");

    RobotSettingsWindow again(dir.path(), messages);
    auto* secret = control<QLineEdit>(again, controls::kRobotSecretRole, 1);
    EXPECT_EQ(secret->text(), "");  // the stored secret never goes back into a widget
    EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
    // The clear-secret checkbox is shown for a slot that has a stored secret, so the secret can be
    // removed without typing a new one.
    EXPECT_TRUE(control<QCheckBox>(again, controls::kRobotClearSecretRole, 1)->isVisibleTo(&again));
    EXPECT_EQ(control<QComboBox>(again, controls::kRobotKindRole, 1)->currentText(), "钉钉");
}

// One edit of the stored secret "old": what is typed in the secret box, whether the clear box is
// ticked, and the secret that must be stored after Save.
struct SecretEdit {
    const char* name;
    const char* typed;
    bool clear;
    const char* stored;
};

class RobotSecretEditTest : public RobotSettingsWindowTest,
                            public ::testing::WithParamInterface<SecretEdit> {};

TEST_P(RobotSecretEditTest, StoredSecretKeptReplacedOrCleared) {
    RobotList robots;
    robots[0] = {RobotKind::Feishu, "https://open.feishu.cn/open-apis/bot/v2/hook/x", "old", true};
    ASSERT_EQ(SaveRobots(dir.path(), robots), "");
    RobotSettingsWindow window(dir.path(), messages);
    control<QLineEdit>(window, controls::kRobotSecretRole, 0)->setText(GetParam().typed);
    control<QCheckBox>(window, controls::kRobotClearSecretRole, 0)->setChecked(GetParam().clear);
    clickSave(window);
    EXPECT_EQ(LoadRobots(dir.path()).robots[0].secret, GetParam().stored);
}

// An empty box keeps the stored secret, typed text replaces it, the clear box alone empties it,
// and typed text wins over the clear box.
INSTANTIATE_TEST_SUITE_P(Robots, RobotSecretEditTest,
                         ::testing::Values(SecretEdit{"LeftEmpty", "", false, "old"},
                                           SecretEdit{"Typed", "new", false, "new"},
                                           SecretEdit{"Cleared", "", true, ""},
                                           SecretEdit{"TypedWinsOverClear", "new", true, "new"}),
                         dq::testing::CaseName<SecretEdit>);

TEST_F(RobotSettingsWindowTest, WeComHasNoSecretBox) {
    RobotSettingsWindow window(dir.path(), messages);
    auto* kind = control<QComboBox>(window, controls::kRobotKindRole, 2);
    auto* secret = control<QLineEdit>(window, controls::kRobotSecretRole, 2);
    EXPECT_FALSE(secret->isEnabled());  // a fresh slot is a WeCom robot
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it to run the window's reaction to the new kind.
    kind->setCurrentIndex(2);
    emit kind->activated(2);
    EXPECT_TRUE(secret->isEnabled());
}

TEST_F(RobotSettingsWindowTest, ARefusedRobotIsReportedAndNothingIsWritten) {
    RobotSettingsWindow window(dir.path(), messages);
    control<QCheckBox>(window, controls::kRobotEnabledRole, 0)->setChecked(true);
    // A plain http address on an enabled slot is refused before anything reaches disk.
    control<QLineEdit>(window, controls::kRobotWebhookRole, 0)->setText("http://qyapi.weixin.qq.com/x");
    clickSave(window);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(AnsiToUtf8(messages.shown[0].text),
              "群机器人没有保存：机器人1：机器人地址必须以 https:// 开头。");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
    EXPECT_NE(window.result(), QDialog::Accepted);
    // Nothing was written, so the file reads back empty.
    EXPECT_EQ(ReadBytes(RobotFilePath(dir.path())), "");
}

}  // namespace
}  // namespace dq::robots
