// The handlers of the main window, driven as the user drives them: clicks, keys, chosen list
// items. Boxes and windows are recorded by the dialog wrapper.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "forms/control_names.h"
#include "test_main_window_fixture.h"

namespace dq {
namespace {

using testing::MainWindowTest;

// Box messages are compared to these strings character by character, so the first string's
// full-width colon and the second string's ASCII colon must both stay exactly as the window writes
// them.
const QString kWeatherOffMessage = QStringLiteral("Pemmik提示：先开启天气功能");
const QString kNoCityMessage = QStringLiteral("Pemmik提示:还没选择城市呢？老铁！");

// Every test here starts from one open() with the weather on and a non-empty custom header. The
// recorded dialogs are then cleared, so messages() and windows() hold only what the test itself
// causes.
class MainWindowHandlers : public MainWindowTest {
protected:
    // A start with the weather on and a custom header, so that start-up shows no message.
    void SetUp() override {
        MainWindowTest::SetUp();
        // The 头部 value becomes the custom header. WeatherSwitchMovesTheNewsBox later finds this
        // header at the start of the weather box.
        writePresets({{"天气开关", "真"}, {"头部", "晨报头"}});
        open();
        // Anything recorded during the creation sequence is dropped here, so a test that expects
        // no box does not depend on start-up.
        Dialogs::clearShown();
    }

    // findChild gives nullptr for an unknown name. These helpers dereference the result without a
    // check, so every name passed to them must exist in the window.
    QAbstractButton* button(std::string_view name) const { return find<QAbstractButton>(name); }
    bool checked(std::string_view name) const { return button(name)->isChecked(); }
    // isHidden reports an explicit hide even though the window is never shown. isVisible would be
    // false for every child of an unshown window.
    bool hidden(std::string_view name) const { return find<QWidget>(name)->isHidden(); }
    // The form's texts are GBK, so UTF-8 literals are converted before they are written.
    void setText(std::string_view name, const char* utf8) { form->setText(name, Utf8ToAnsi(utf8)); }
};

// Each case forces both boxes from code, which runs no handler, and then clicks one box. For
// example, starting from {false, false} and clicking kShortLinksOn checks short links, and the
// handler turns links on, giving {true, true}.
TEST_F(MainWindowHandlers, LinkBoxesKeepShortLinksWithinLinks) {
    const struct {
        bool links, shortLinks;
        std::string_view clicked;
        bool linksAfter, shortLinksAfter;
    } cases[] = {
        {true, true, controls::kLinksOn, false, false},
        {true, false, controls::kLinksOn, false, false},
        {false, false, controls::kLinksOn, true, false},
        {true, true, controls::kShortLinksOn, true, false},
        {false, false, controls::kShortLinksOn, true, true},
        {true, false, controls::kShortLinksOn, true, true},
        // Only code can leave short links on without links; a click still turns links on.
        {false, true, controls::kShortLinksOn, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicked);
        // The two traces stack, so a failure names both the clicked box and the starting pair,
        // which is printed as two digits such as "10".
        SCOPED_TRACE(::testing::Message() << c.links << c.shortLinks);
        form->setChecked(controls::kLinksOn, c.links);
        form->setChecked(controls::kShortLinksOn, c.shortLinks);
        button(c.clicked)->click();
        EXPECT_EQ(checked(controls::kLinksOn), c.linksAfter);
        EXPECT_EQ(checked(controls::kShortLinksOn), c.shortLinksAfter);
    }
}

TEST_F(MainWindowHandlers, HeaderRadioButtonsShowAndHideTheirBoxes) {
    const struct {
        std::string_view defaultRadio;
        std::string_view customRadio;
        std::string_view box;
    } rows[] = {
        {controls::kDefaultHeader, controls::kCustomHeaderChoice, controls::kCustomHeader},
        {controls::kQuoteDefaultHeader, controls::kQuoteCustomHeader, controls::kQuoteHeaderBox}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.box);
        setText(row.box, "保留的头部");
        // The radio is clicked because the hiding happens in its handler. Checking it from code
        // leaves the box shown, as WritingStatesFromCodeRunsNoHandler checks.
        button(row.defaultRadio)->click();
        EXPECT_TRUE(hidden(row.box));
        // Hiding keeps the text.
        EXPECT_EQ(form->text(row.box), Utf8ToAnsi("保留的头部"));
        button(row.customRadio)->click();
        EXPECT_FALSE(hidden(row.box));
    }
}

// Only a user change of the combo reaches the state. The items run from 5 to 12, with the count
// equal to the index plus 5. Index 3 ("8") plus Down gives index 4 ("9"), End gives index 7 (12),
// and Home gives index 0 (5).
TEST_F(MainWindowHandlers, ChoosingANewsCountSetsIt) {
    auto* combo = find<QComboBox>(controls::kNewsCount);
    combo->setFocus();
    form->setCurrentIndex(controls::kNewsCount, 3);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), QStringLiteral("9"));
    EXPECT_EQ(state.newsCount, 9);
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_EQ(state.newsCount, 12);
    QTest::keyClick(combo, Qt::Key_Home);
    EXPECT_EQ(state.newsCount, 5);
}

// States written from code never run the controls' handlers.
TEST_F(MainWindowHandlers, WritingStatesFromCodeRunsNoHandler) {
    // A handler for index 6 would store 11, so the 7 kept here shows that no handler ran.
    state.newsCount = 7;
    form->setCurrentIndex(controls::kNewsCount, 6);
    EXPECT_EQ(state.newsCount, 7);

    form->setChecked(controls::kDefaultHeader, true);
    form->setChecked(controls::kQuoteDefaultHeader, true);
    EXPECT_FALSE(hidden(controls::kCustomHeader));
    EXPECT_FALSE(hidden(controls::kQuoteHeaderBox));

    // A click that unchecks links would also uncheck short links. From code, short links stay
    // checked.
    form->setChecked(controls::kLinksOn, true);
    form->setChecked(controls::kShortLinksOn, true);
    form->setChecked(controls::kLinksOn, false);
    EXPECT_TRUE(checked(controls::kShortLinksOn));

    const Text weather = form->text(controls::kWeatherBox);
    // A user click on weather-off would rewrite the weather box and move the news box from y 146
    // to 45. Here neither happens.
    form->setChecked(controls::kWeatherOff, true);
    EXPECT_EQ(form->text(controls::kWeatherBox), weather);
    EXPECT_EQ(find<QWidget>(controls::kNewsBox)->y(), 146);

    form->setCurrentIndex(controls::kSkinChoice, 2);
    form->setText(controls::kCity, Utf8ToAnsi("北京"));
    form->setCurrentIndex(controls::kNewsTabs, 2);
    // The shown list records both boxes and windows, so one emptiness check covers both kinds.
    EXPECT_TRUE(Dialogs::shown().empty());
}

TEST_F(MainWindowHandlers, WeatherSwitchMovesTheNewsBox) {
    button(controls::kWeatherOff)->click();
    EXPECT_EQ(find<QWidget>(controls::kNewsBox)->geometry(), QRect(16, 45, 226, 400));
    // The first six bytes are 晨报头 in GBK, at two bytes for each of the three characters. The
    // header from SetUp starts the weather box when the weather is off.
    EXPECT_EQ(form->text(controls::kWeatherBox).substr(0, 6), Utf8ToAnsi("晨报头"));
    button(controls::kWeatherOn)->click();
    EXPECT_EQ(find<QWidget>(controls::kNewsBox)->geometry(), QRect(16, 146, 226, 325));
    // No reminder appears because the custom header is not empty. On the first start an empty
    // header makes the weather-off step ask for one.
    EXPECT_TRUE(Dialogs::shown().empty());
}

// With the weather off a weather preview only reminds the user, which counts the previews
// without reaching the weather site.
TEST_F(MainWindowHandlers, EnterInTheCityRunsExactlyOneWeatherPreview) {
    button(controls::kWeatherOff)->click();
    auto* city = find<QLineEdit>(controls::kCity);
    city->setFocus();
    // Return and the keypad Enter each run exactly one preview, and other keys run none. A preview
    // that ran twice for one key would count 2 here.
    const struct {
        Qt::Key key;
        int previews;
    } keys[] = {{Qt::Key_Return, 1}, {Qt::Key_Enter, 1}, {Qt::Key_A, 0}, {Qt::Key_Escape, 0},
                {Qt::Key_Tab, 0},    {Qt::Key_Space, 0}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        Dialogs::clearShown();
        // Tab moves focus to the next widget, so focus is set again before every key.
        city->setFocus();
        QTest::keyClick(city, k.key);
        EXPECT_EQ(messages().count(kWeatherOffMessage), k.previews);
        // The size check also fails if any other box is shown next to the reminder.
        EXPECT_EQ(messages().size(), k.previews);
    }
    Dialogs::clearShown();
    city->clear();
    // Plain typing must reach the line edit and start no preview.
    QTest::keyClicks(city, QStringLiteral("abc"));
    EXPECT_EQ(city->text(), QStringLiteral("abc"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MainWindowHandlers, ButtonsRunTheirOperations) {
    // With the weather off, the preview button only reminds the user, so its one message is
    // predictable.
    button(controls::kWeatherOff)->click();
    Dialogs::clearShown();
    button("天气预览")->click();
    EXPECT_EQ(messages(), QStringList{kWeatherOffMessage});

    Dialogs::clearShown();
    // 按钮1 empties both the weather box and the news box. That empty news box makes 一键生成 show its
    // empty-content message.
    button("按钮1")->click();
    EXPECT_EQ(form->text(controls::kWeatherBox), "");
    EXPECT_EQ(form->text(controls::kNewsBox), "");
    button("一键生成")->click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("新闻内容为空")});

    Dialogs::clearShown();
    // With only kDaodejingQuotes checked from code, a random quote is drawn into the box without
    // any box or window.
    form->setChecked(controls::kMotivationalQuotes, false);
    form->setChecked(controls::kDaodejingQuotes, true);
    button("寄语随即查看")->click();
    const Text quote = form->text(controls::kQuoteBox);
    EXPECT_FALSE(quote.empty());
    EXPECT_TRUE(Dialogs::shown().empty());
}

TEST_F(MainWindowHandlers, ChangingTheBackgroundNeedsACity) {
    // An empty city stops the background change with a reminder. With a city set, the test checks
    // only that this reminder is absent.
    form->setText(controls::kCity, "");
    button("更换背景")->click();
    EXPECT_EQ(messages(), QStringList{kNoCityMessage});
    Dialogs::clearShown();
    setText(controls::kCity, "北京");
    button("更换背景")->click();
    EXPECT_FALSE(messages().contains(kNoCityMessage));
}

TEST_F(MainWindowHandlers, CopyPutsTheBriefingOnTheClipboard) {
    setText(controls::kWeatherBox, "北京早报\r\n晴\r\n");
    setText(controls::kNewsBox, "1、新闻\r\n");
    // The clipboard is cleared first so that an old clipboard text cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    button("按钮5")->click();
    // The clipboard holds the weather box followed directly by the news box, converted from GBK,
    // with their CR LF line ends kept.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("北京早报\r\n晴\r\n1、新闻\r\n"));
    EXPECT_EQ(windows(), QStringList{QStringLiteral("SuccessWindow")});
}

TEST_F(MainWindowHandlers, TipWindowOpensFromTheLabelAndTheMenu) {
    form->setCurrentIndex(controls::kNewsTabs, 2);
    auto* label = find<QLabel>("透明标签9");
    // A right click opens nothing, and only a left click on the label opens the tip window.
    QTest::mouseClick(label, Qt::RightButton);
    EXPECT_TRUE(windows().isEmpty());
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(windows(), QStringList{QStringLiteral("TipWindow")});

    Dialogs::clearShown();
    find<QAction>("作者")->trigger();
    EXPECT_EQ(windows(), QStringList{QStringLiteral("TipWindow")});
}

TEST_F(MainWindowHandlers, SavedPresetsComeBackAtTheNextStart) {
    setText(controls::kCity, "哈尔滨");
    setText(controls::kCustomHeader, "哈尔滨早报");
    setText(controls::kQuoteHeaderBox, "每日一句");
    form->setCurrentIndex(controls::kSkinChoice, 4);
    form->setCurrentIndex(controls::kNewsCount, 5);
    form->setCurrentIndex(controls::kNewsTabs, 0);
    button(controls::kNewsMilitary)->click();
    form->setChecked(controls::kLinksOn, true);
    form->setChecked(controls::kShortLinksOn, true);
    button("按钮_保存")->click();
    EXPECT_EQ(windows(), QStringList{QStringLiteral("SuccessWindow")});
    EXPECT_TRUE(messages().isEmpty());

    // open() resets the window and the state. Everything that follows is therefore read back from
    // the preset file that the save wrote.
    open();
    EXPECT_EQ(form->text(controls::kCity), Utf8ToAnsi("哈尔滨"));
    EXPECT_EQ(form->text(controls::kCustomHeader), Utf8ToAnsi("哈尔滨早报"));
    EXPECT_EQ(form->text(controls::kQuoteHeaderBox), Utf8ToAnsi("每日一句"));
    EXPECT_EQ(find<QComboBox>(controls::kSkinChoice)->currentIndex(), 4);
    EXPECT_EQ(find<QComboBox>(controls::kNewsCount)->currentIndex(), 5);
    // Index 5 gives a news count of 5 + 5 = 10.
    EXPECT_EQ(state.newsCount, 10);
    EXPECT_TRUE(checked(controls::kNewsMilitary));
    EXPECT_TRUE(checked(controls::kLinksOn));
    EXPECT_TRUE(checked(controls::kShortLinksOn));
    // The weather-on setting from SetUp also survives, so the save writes the weather switch back
    // as well.
    EXPECT_TRUE(checked(controls::kWeatherOn));
}

TEST_F(MainWindowHandlers, SavingWithNothingSelectedKeepsNoSelection) {
    form->setCurrentIndex(controls::kNewsCount, -1);
    form->setCurrentIndex(controls::kSkinChoice, -1);
    button("按钮_保存")->click();
    open();
    EXPECT_EQ(find<QComboBox>(controls::kNewsCount)->currentIndex(), -1);
    // Index -1 with the offset of 5 gives the 4 read back here, the same result a saved "4" gives
    // in the start tests.
    EXPECT_EQ(state.newsCount, 4);
    EXPECT_EQ(find<QComboBox>(controls::kSkinChoice)->currentIndex(), -1);
}

}  // namespace
}  // namespace dq
