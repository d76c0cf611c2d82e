// Every caption of every window fits its box under each skin the main window offers (and with
// no skin): the windows are built as the program builds them, filled with the longest texts
// they are designed to show, and every widget in them is measured.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>

#include "appearance/skin_choice.h"
#include "appearance/skin_engine.h"
#include "content/news_catalogue.h"
#include "forms/qt_text.h"
#include "forms/success_window.h"
#include "forms/tip_window.h"
#include "health/source_check_window.h"
#include "picture/picture_window.h"
#include "robots/robot_settings.h"
#include "robots/robot_settings_window.h"
#include "sources/source_add_window.h"
#include "sources/source_database.h"
#include "sources/source_manager_window.h"
#include "sources/source_modify_window.h"
#include "sources/source_query_window.h"
#include "sources/source_repair_window.h"
#include "storage/preset_store.h"
#include "storage/source_repairs.h"
#include "support/case_name.h"
#include "support/recording_messages.h"
#include "text/encoding.h"
#include "workbench/caption_fit.h"
#include "workbench/test_main_window_fixture.h"

namespace dq {
namespace {

struct ChosenSkin {
    const char* name;
    int choice;  // position in 皮肤_组合框; 6 applies no skin
};

// A WeCom robot's address is the longest a user pastes.
constexpr char kWebhook[] =
    "https://qyapi.weixin.qq.com/cgi-bin/webhook/send?key=693a91f6-7xxx-4bc4-97a0-0ec2sifa5aaa";

class WindowCaptions : public testing::MainWindowTest, public ::testing::WithParamInterface<ChosenSkin> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        writePresets({{"城镇", "北京"}, {"天气开关", "真"}});
        open();
        ApplySkin(SkinForChoice(GetParam().choice));
    }
    void TearDown() override { qApp->setStyleSheet(QString()); }

    // Shows window (so that layouts have placed its widgets) and measures its captions.
    void expectFits(QWidget& shown) {
        SCOPED_TRACE(shown.objectName().toStdString());
        shown.show();
        QCoreApplication::processEvents();
        const QStringList clipped = testing::ClippedCaptions(shown);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_P(WindowCaptions, MainWindow) {
    // The measures below are those of the face the program draws in, not of a stand-in.
    ASSERT_EQ(QFontInfo(window->font()).family(), QStringLiteral("WenQuanYi Zen Hei Sharp"));
    expectFits(*window);
}

TEST_P(WindowCaptions, SmallWindows) {
    TipWindow tip;
    expectFits(tip);
    SuccessWindow success;
    expectFits(success);
}

TEST_P(WindowCaptions, SourceWindows) {
    const std::string database = directory.filePath(QStringLiteral("Sorvane.db")).toStdString();
    PresetStore presets(directory.path().toStdString());
    SourceManagerWindow manager(database, state, presets, *form);
    expectFits(manager);
    SourceQueryWindow query;
    expectFits(query);
    SourceDatabase records;
    SourceAddWindow add(records, {}, [] { return LocalDateTime{}; });
    expectFits(add);
    SourceRow edited;
    SourceModifyWindow modify(records, edited, {});
    expectFits(modify);
}

TEST_P(WindowCaptions, PictureWindow) {
    PictureWindow picture(*form, state, directory.path().toStdString());
    expectFits(picture);
}

TEST_P(WindowCaptions, RobotWindow) {
    robots::RobotList robots;
    robots[0] = {robots::RobotKind::WeCom, kWebhook, {}, true};
    robots[1] = {robots::RobotKind::DingTalk, kWebhook, "SEC0123", true};
    ASSERT_EQ(robots::SaveRobots(directory.path().toStdString(), robots), "");
    testing::RecordingMessages messages;
    robots::RobotSettingsWindow robotWindow(directory.path().toStdString(), messages);
    expectFits(robotWindow);
}

TEST_P(WindowCaptions, SourceCheckWindow) {
    SourceCheckWindow check({});
    expectFits(check);
}

TEST_P(WindowCaptions, SourceRepairWindow) {
    // The built-in source whose page address is the widest in the window font, repaired to read
    // that page as a feed: the address box shows the whole address and the empty pattern box
    // its hint. (A pattern itself is wider than any box; its box scrolls like the source
    // manager's.)
    const QFontMetrics metrics(QApplication::font());
    const auto width = [&](const NewsSource& source) {
        return metrics.horizontalAdvance(ToQString(NewsPageAddress(source)));
    };
    const NewsSource& widest = *std::ranges::max_element(NewsCatalogue(), {}, width);
    const std::string run = directory.path().toStdString();
    ASSERT_EQ(SaveSourceRepair(run, widest.control, {NewsPageAddress(widest), {}, true, 1, 2}), "");
    SourceRepairWindow repair(widest, Utf8ToAnsi("医药"), run, {});
    expectFits(repair);
}

INSTANTIATE_TEST_SUITE_P(Skins, WindowCaptions,
                         ::testing::Values(ChosenSkin{"SeaBlue", 0}, ChosenSkin{"SoftRed", 1},
                                           ChosenSkin{"PlainBlue", 2}, ChosenSkin{"Dark", 3},
                                           ChosenSkin{"PlainWhite", 4}, ChosenSkin{"Platform", 5},
                                           ChosenSkin{"NoSkin", 6}),
                         testing::CaseName<ChosenSkin>);

}  // namespace
}  // namespace dq
