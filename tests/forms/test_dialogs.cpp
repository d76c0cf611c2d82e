/*
 * Checks the message and window wrapper both under the widget fixture and without it. Under the
 * fixture, every show, showSuccess, showTip and openModal is recorded in a static list that
 * clearShown empties. Windows are passed to a handler set with setWindowHandler, or they return an
 * answer set with setNextAnswer that lasts for one call. Without the fixture, show opens a real
 * modal box, which a timer reads and closes.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "forms/dialogs.h"
#include "forms/widget_test.h"
#include "text/encoding.h"

namespace dq {
namespace {

using testing::WidgetTest;
using Kind = Dialogs::Shown::Kind;

class DialogsTest : public WidgetTest {
protected:
    // The wrapper has a null parent; the tests look only at what is recorded or opened.
    Dialogs dialogs{nullptr};
};

TEST_F(DialogsTest, RecordsEachBoxWithCaptionTextAndIcon) {
    // Each MessageIcon maps to one QMessageBox icon, and every box gets the same caption.
    const struct {
        MessageIcon icon;
        QMessageBox::Icon shown;
    } cases[] = {
        {MessageIcon::None, QMessageBox::NoIcon},
        {MessageIcon::Error, QMessageBox::Critical},
        {MessageIcon::Warning, QMessageBox::Warning},
        {MessageIcon::Information, QMessageBox::Information},
        {MessageIcon::Question, QMessageBox::Question},
    };
    for (const auto& c : cases) {
        // The recorded list is static, so it is cleared before each case to leave exactly one
        // entry.
        Dialogs::clearShown();
        // The text goes in as GBK and is recorded as a QString, so the wrapper converts it back.
        dialogs.show(Utf8ToAnsi("新闻内容为空"), c.icon);
        ASSERT_EQ(Dialogs::shown().size(), 1u);
        const Dialogs::Shown& box = Dialogs::shown().front();
        EXPECT_EQ(box.kind, Kind::MessageBox);
        EXPECT_EQ(box.caption, QStringLiteral("信息："));
        EXPECT_EQ(box.text, QStringLiteral("新闻内容为空"));
        EXPECT_EQ(box.icon, c.shown);
    }
}

TEST_F(DialogsTest, SuccessAndTipWindowsOpenThroughTheWrapper) {
    dialogs.showSuccess();
    dialogs.showTip();
    ASSERT_EQ(Dialogs::shown().size(), 2u);
    EXPECT_EQ(Dialogs::shown()[0].kind, Kind::Window);
    EXPECT_EQ(Dialogs::shown()[0].window, QStringLiteral("SuccessWindow"));
    EXPECT_EQ(Dialogs::shown()[1].kind, Kind::Window);
    EXPECT_EQ(Dialogs::shown()[1].window, QStringLiteral("TipWindow"));
}

TEST_F(DialogsTest, SuccessWindowShowsItsTextAndClosesByItsButton) {
    int result = -1;
    // The handler receives the built window and returns its result. If a control is missing it
    // returns early, result stays -1, and the final check fails.
    Dialogs::setWindowHandler([&](QDialog& window) {
        EXPECT_EQ(window.size(), QSize(460, 204));
        auto* text = window.findChild<QLabel*>(QStringLiteral("透明标签4"));
        auto* close = window.findChild<QPushButton*>(QStringLiteral("按钮1"));
        EXPECT_NE(text, nullptr);
        EXPECT_NE(close, nullptr);
        if (text == nullptr || close == nullptr) return -1;
        EXPECT_EQ(text->text(), QStringLiteral("恭喜你，操作成功!"));
        EXPECT_EQ(close->text(), QStringLiteral("关闭窗口"));
        window.show();
        // Clicking the close button accepts and hides the window, which the result and visibility
        // checks confirm.
        close->click();
        result = window.result();
        EXPECT_FALSE(window.isVisible());
        return result;
    });
    dialogs.showSuccess();
    EXPECT_EQ(result, QDialog::Accepted);
}

TEST_F(DialogsTest, TipWindowHoldsItsCreditAndPicture) {
    Dialogs::setWindowHandler([](QDialog& window) {
        EXPECT_EQ(window.size(), QSize(487, 227));
        auto* reward = window.findChild<QLabel*>(QStringLiteral("透明标签1"));
        auto* credit = window.findChild<QLabel*>(QStringLiteral("透明标签4"));
        auto* picture = window.findChild<QLabel*>(QStringLiteral("图片框2"));
        EXPECT_TRUE(reward != nullptr && reward->text() == QStringLiteral("自愿打赏"));
        EXPECT_TRUE(credit != nullptr && !credit->text().isEmpty());
        EXPECT_TRUE(picture != nullptr && !picture->pixmap().isNull());
        return QDialog::Rejected;
    });
    dialogs.showTip();
    // The tip window is recorded even though the handler returns Rejected.
    EXPECT_EQ(Dialogs::shown().size(), 1u);
}

TEST_F(DialogsTest, NextAnswerIsWhatTheWindowReturnsOnce) {
    QDialog window;
    window.setObjectName(QStringLiteral("SomeWindow"));
    // The preset answer applies only to the next openModal; the second call gets Rejected.
    Dialogs::setNextAnswer(QDialog::Accepted);
    EXPECT_EQ(dialogs.openModal(window), QDialog::Accepted);
    EXPECT_EQ(dialogs.openModal(window), QDialog::Rejected);
    ASSERT_EQ(Dialogs::shown().size(), 2u);
    EXPECT_EQ(Dialogs::shown()[0].window, QStringLiteral("SomeWindow"));
}

// This test has no fixture, so test mode is off and a real modal box opens.
TEST(DialogsOutsideTestMode, ShowsAModalBoxWithOneOkButton) {
    testing::Application();
    ASSERT_FALSE(Dialogs::inTestMode());
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Reads the box while it is open, then closes it with its OK button.
    QTimer::singleShot(0, [&] {
        // A zero-delay timer fires inside the box's own event loop, where the box is the active
        // modal widget.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    // The markup in the text reaches the box unchanged.
    Dialogs(nullptr).show(Utf8ToAnsi("<b>正则创建失败</b>"), MessageIcon::Error);
    EXPECT_EQ(caption, QStringLiteral("信息："));
    EXPECT_EQ(text, QStringLiteral("<b>正则创建失败</b>"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    // A single button shows that the box offers only OK.
    EXPECT_EQ(buttons, 1);
}

}  // namespace
}  // namespace dq
