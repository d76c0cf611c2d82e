/*
 * Tests the source-check window and the ways the main window reaches it. The window fills its
 * table as checks finish, without blocking the event loop, and emits allChecked once every source
 * is done. Rows that match nothing take the skin's error colour. Menu tests open the window from
 * the tools menu. The repair flow edits a built-in source through a Dialogs window handler, then
 * follows the saved repair into the recheck, the news preview, a restart and a restore.
 */
#include "health/source_check_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <chrono>

#include "appearance/rendered_text.h"
#include "appearance/skin_choice.h"
#include "appearance/skin_engine.h"
#include "appearance/skin_test_helpers.h"
#include "forms/control_names.h"
#include "support/loopback_site.h"
#include "text/encoding.h"
#include "web/fetch_limits.h"
#include "workbench/test_main_window_fixture.h"

namespace dq {
namespace {

using testing::CannedResponse;

constexpr const char* kPortal = "www.chinanews.com.cn";

// All rows of this fixture use NewsPattern(12). The name argument becomes the row's second column.
SourceToCheck At(const std::string& path, const char* name) {
    return {Utf8ToAnsi("频道新闻"), Utf8ToAnsi(name),
            {"https://" + std::string(kPortal) + path, NewsPattern(12), true, {}}, true};
}

class SourceCheckWindowTest : public testing::WidgetTest {
protected:
    SourceCheckWindowTest() {
        site.server.on(kPortal, "/good",
                       CannedResponse::Ok("<li><a href=\"/a\" target=\"_blank\">头条</a></li>"));
        site.server.on(kPortal, "/empty", CannedResponse::Ok("<p>nothing</p>"));
        // Silence means the server never answers, so that row ends only when the one-second stall
        // limit trips.
        site.server.on(kPortal, "/slow", CannedResponse::Silence());
    }

    // item() is null for a cell never filled, so this returns an empty string instead of
    // dereferencing null.
    static QString cell(const QTableWidget& table, int row, int column) {
        return table.item(row, column) ? table.item(row, column)->text() : QString();
    }

    testing::LoopbackSite site{{kPortal}};
    web::testing::ScopedFetchLimits limits{{std::chrono::milliseconds(1000), std::chrono::seconds(1),
                                            1u << 20}};
};

TEST_F(SourceCheckWindowTest, FillsTheTableAsResultsArriveWithoutHoldingUpTheWindow) {
    // Checking starts in the constructor. The rows exist at once, one per source, in the order
    // given.
    SourceCheckWindow window({At("/good", "好"), At("/empty", "空"), At("/slow", "慢")});
    QSignalSpy done(&window, &SourceCheckWindow::allChecked);
    // The constructor came back while a source still keeps its answer back.
    EXPECT_EQ(window.checkedCount(), 0u);
    // The table is looked up by object name and dereferenced, so the window must create it under
    // exactly that name.
    auto& table = *window.findChild<QTableWidget*>(QStringLiteral("表格_信息源检测"));
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(cell(table, 0, 1), QStringLiteral("好"));

    // Results before the silent source's: the window took them while it waited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.checkedCount() == 2; }, 5000));
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(cell(table, 0, 3), QStringLiteral("200"));
    // Column 3 holds the status, column 6 the match count and column 7 the first headline or the
    // no-match mark.
    EXPECT_EQ(cell(table, 0, 6), QStringLiteral("1"));
    EXPECT_EQ(cell(table, 0, 7), QStringLiteral("头条"));
    EXPECT_EQ(cell(table, 1, 7), QStringLiteral("✗ 无匹配"));
    // Only the row that matched nothing takes the error colour; the matching row must not.
    EXPECT_EQ(table.item(1, 7)->foreground().color(), SkinEngine::instance().colours().error);
    EXPECT_NE(table.item(0, 7)->foreground().color(), SkinEngine::instance().colours().error);

    // Up to ten seconds are allowed for the silent source to reach its stall limit.
    ASSERT_TRUE(done.wait(10000));
    EXPECT_EQ(cell(table, 2, 3), QStringLiteral("—"));  // no answer within the stall limit
    EXPECT_EQ(cell(table, 2, 7), QStringLiteral("✗ 无匹配"));
}

// A source that matches nothing is marked in the error colour of the skin applied, readable on
// its tables, and takes the next skin's when the user changes the skin.
TEST_F(SourceCheckWindowTest, MarkedRowsFollowTheSkinsErrorColour) {
    testing::WithoutSkin withoutSkin;
    ApplySkin(SkinForChoice(3));  // 简约黑
    const QColor dark = SkinEngine::instance().colours().error;
    SourceCheckWindow window({At("/empty", "空")});
    window.show();
    QSignalSpy done(&window, &SourceCheckWindow::allChecked);
    // The colour is read only after all checks finish, since a row is marked when its result
    // arrives.
    ASSERT_TRUE(done.wait(10000));
    auto& table = *window.findChild<QTableWidget*>(QStringLiteral("表格_信息源检测"));
    EXPECT_EQ(table.item(0, 7)->foreground().color(), dark);
    EXPECT_GE(testing::ContrastRatio(dark, QColor(0x2d, 0x30, 0x35)), 4.5);  // the dark field

    ApplySkin(SkinForChoice(0));
    // processEvents delivers the skin change to the open window. The row must take the new error
    // colour without a recheck.
    QCoreApplication::processEvents();
    const QColor sea = SkinEngine::instance().colours().error;
    EXPECT_NE(sea, dark);
    EXPECT_EQ(table.item(0, 7)->foreground().color(), sea);
}

// Menu tests drive the real main window, including its built-in sources, whose hosts are not
// served here.
class SourceCheckMenuTest : public testing::MainWindowTest {
protected:
    // Routing a host confines the process to loopback: no check leaves the machine.
    testing::LoopbackSite site{{kPortal}};
};

TEST_F(SourceCheckMenuTest, TheToolsMenuOpensTheCheckOfEveryBuiltInAndTheChosenSource) {
    // The preset adds a custom source with its name, address and pattern, and it becomes the last
    // table row.
    writePresets({{"信息源名称", "我的"}, {"信息源网址", "http://127.0.0.1:1/"}, {"信息源正则", "x"}});
    open();
    QAction* item = find<QAction>("信息源检测");
    ASSERT_NE(item, nullptr);
    item->trigger();
    auto* check = window->findChild<SourceCheckWindow*>();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    // The check window is modeless, so the main window stays usable while checks run.
    EXPECT_FALSE(check->isModal());
    auto& table = *check->findChild<QTableWidget*>(QStringLiteral("表格_信息源检测"));
    // The table has forty rows, and the custom source takes row 39, after all the others.
    ASSERT_EQ(table.rowCount(), 40);
    EXPECT_EQ(table.item(39, 1)->text(), QStringLiteral("我的"));
    QSignalSpy done(check, &SourceCheckWindow::allChecked);
    ASSERT_TRUE(done.wait(20000));
    EXPECT_EQ(table.item(0, 7)->text(), QStringLiteral("✗ 无匹配"));  // unreachable here
    check->close();  // deleted on close
    // qWait gives the deferred deletion time to run before the children are searched again.
    QTest::qWait(50);
    EXPECT_EQ(window->findChild<SourceCheckWindow*>(), nullptr);
}

// Our tools share one menu beside 关于作者; nothing stands on the menu bar by itself.
TEST_F(SourceCheckMenuTest, OneToolsMenuHoldsBothToolsAndEachItemOpensItsWindow) {
    open();
    auto* tools = find<QMenu>(controls::kToolsMenu);
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->title(), QStringLiteral("工具"));
    QStringList bar;
    for (QAction* entry : window->menuBar()->actions())
        bar << (entry->menu() ? entry->menu()->objectName() : entry->objectName());
    EXPECT_EQ(bar, (QStringList{QStringLiteral("关于作者"), QStringLiteral("工具")}));
    QStringList items;
    for (QAction* item : tools->actions()) items << item->objectName() + "=" + item->text();
    ASSERT_EQ(items, (QStringList{QStringLiteral("信息源检测=信息源检测"),
                                  QStringLiteral("群机器人=群机器人")}));

    tools->actions()[1]->trigger();
    // The second tools item opens only the group robot's window.
    EXPECT_EQ(windows(), QStringList{QStringLiteral("群机器人窗口")});

    tools->actions()[0]->trigger();
    auto* check = window->findChild<SourceCheckWindow*>();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    QSignalSpy done(check, &SourceCheckWindow::allChecked);
    ASSERT_TRUE(done.wait(20000));
    check->close();
}

// A built-in source repaired from 信息源检测 as a feed: checked again and marked, read by the
// news preview, still after a restart; "恢复内置" brings the built-in entry back everywhere.
class SourceRepairFlowTest : public testing::MainWindowTest {
  protected:
    SourceRepairFlowTest() {
        // Both pages in UTF-8, as the portal sends its page and as a feed without a declaration is.
        site.server.on(kPortal, "/",
                       CannedResponse::Ok(
                           "<p class=\"listp\"><a href=\"/a\" target=\"_blank\">内置要闻</a></p>"));
        site.server.on(
            kMoved, "/rss.xml",
            CannedResponse::Ok("<rss version=\"2.0\"><channel><item><title>修复后的要闻</title>"
                               "<link>/n/1</link></item></channel></rss>"));
        // The presets are written before open(), so the main window starts with them.
        writePresets({{"新闻选项卡", "0"}, {"新闻选项", "1"}, {"新闻条数选", "5"}});
    }

    // A second host served by the loopback site; the repair moves the source's address onto it.
    static constexpr const char* kMoved = "moved.example.cn";

    SourceCheckWindow& openCheck() {
        find<QMenu>(controls::kToolsMenu)->actions()[0]->trigger();
        // After a second opening, an earlier check window may still be a child of the main window,
        // so the newest one, last in the list, is used.
        auto* check = window->findChildren<SourceCheckWindow*>().last();
        QSignalSpy done(check, &SourceCheckWindow::allChecked);
        // The wait happens here, so callers get a fully checked window. A timeout is recorded as a
        // failure, but the window is still returned.
        EXPECT_TRUE(done.wait(20000));
        return *check;
    }
    static QTableWidget& table(SourceCheckWindow& check) {
        return *check.findChild<QTableWidget*>(
            QString::fromUtf8(controls::kSourceCheckTable.data()));
    }
    template <typename Widget>
    static Widget& in(QDialog& dialog, std::string_view name) {
        return *dialog.findChild<Widget*>(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    // The first line of the news box after 新闻预览.
    QString previewedHeadline() {
        find<QAbstractButton>("新闻预览")->click();
        // The box text is read in the narrow encoding and converted to UTF-8, and only the part
        // before the first CRLF is kept. An empty box gives an empty QString.
        return form->text(controls::kNewsBox).empty()
                   ? QString()
                   : QString::fromStdString(AnsiToUtf8(form->text(controls::kNewsBox)))
                         .section("\r\n", 0, 0);
    }

    // Both hosts are routed: the built-in address and the repaired one.
    testing::LoopbackSite site{{std::string(kPortal), std::string(kMoved)}};
    web::testing::ScopedFetchLimits limits{
        {std::chrono::milliseconds(1000), std::chrono::seconds(1), 1u << 20}};
};

TEST_F(SourceRepairFlowTest, ARepairFromTheCheckWindowIsUsedEverywhereUntilTheBuiltInIsRestored) {
    open();
    EXPECT_EQ(previewedHeadline(), QStringLiteral("1.内置要闻"));
    SourceCheckWindow& check = openCheck();
    auto* repairButton =
        check.findChild<QAbstractButton*>(QString::fromUtf8(controls::kSourceCheckRepair.data()));
    ASSERT_NE(repairButton, nullptr);
    // Selecting a built-in source's row enables the repair button.
    table(check).setCurrentCell(0, 0);
    EXPECT_TRUE(repairButton->isEnabled());

    QString tried;
    // The handler stands in for running the repair dialog. It edits the fields, runs the pattern
    // test and saves, and what it returns is taken as the dialog's result.
    Dialogs::setWindowHandler([&](QDialog& repair) {
        EXPECT_EQ(in<QLineEdit>(repair, controls::kRepairAddress).text(),
                  QStringLiteral("https://www.chinanews.com.cn"));
        in<QLineEdit>(repair, controls::kRepairAddress)
            .setText(QStringLiteral("http://moved.example.cn/rss.xml"));
        // With the pattern cleared, the source is read as a feed, as the test output's first line
        // shows.
        in<QLineEdit>(repair, controls::kRepairPattern).clear();
        in<QAbstractButton>(repair, controls::kPatternTestButton).click();
        tried = in<QPlainTextEdit>(repair, controls::kPatternTestResult).toPlainText();
        in<QAbstractButton>(repair, controls::kRepairSave).click();
        return repair.result();
    });
    // The spy is made before the click, so a recheck that finishes quickly is not missed.
    QSignalSpy rechecked(&check, &SourceCheckWindow::rechecked);
    repairButton->click();
    EXPECT_EQ(windows().last(), QStringLiteral("信息源修复"));
    EXPECT_EQ(tried, QStringLiteral("订阅源：1 条\n1.修复后的要闻\n"));
    EXPECT_TRUE(messages().last().startsWith(QStringLiteral("修复已保存")));
    ASSERT_TRUE(rechecked.wait(10000));
    // The repaired row is relabelled with a suffix and rechecked against the new address.
    EXPECT_EQ(table(check).item(0, 1)->text(), QStringLiteral("综合（已修复）"));
    EXPECT_EQ(table(check).item(0, 7)->text(), QStringLiteral("修复后的要闻"));
    EXPECT_EQ(previewedHeadline(), QStringLiteral("1.修复后的要闻"));

    // Opening again rebuilds the main window from stored state, so the repair must have been
    // persisted.
    open();  // a restart
    EXPECT_EQ(previewedHeadline(), QStringLiteral("1.修复后的要闻"));

    SourceCheckWindow& again = openCheck();
    EXPECT_EQ(table(again).item(0, 1)->text(), QStringLiteral("综合（已修复）"));
    // This time the handler checks that the dialog starts from the repaired address and then
    // restores the built-in entry.
    Dialogs::setWindowHandler([&](QDialog& repair) {
        EXPECT_EQ(in<QLineEdit>(repair, controls::kRepairAddress).text(),
                  QStringLiteral("http://moved.example.cn/rss.xml"));
        in<QAbstractButton>(repair, controls::kRepairRestore).click();
        return repair.result();
    });
    QSignalSpy restored(&again, &SourceCheckWindow::rechecked);
    // Double-clicking a row opens the same repair dialog as the button.
    emit table(again).cellDoubleClicked(0, 1);
    ASSERT_TRUE(restored.wait(10000));
    // After the restore, both the name and the first headline return to the built-in source's.
    EXPECT_EQ(table(again).item(0, 1)->text(), QStringLiteral("综合"));
    EXPECT_EQ(table(again).item(0, 7)->text(), QStringLiteral("内置要闻"));
    EXPECT_EQ(previewedHeadline(), QStringLiteral("1.内置要闻"));
}

// A repair without an address is not stored: the window says so and stays open.
TEST_F(SourceRepairFlowTest, ARepairWithoutAnAddressIsNotSaved) {
    open();
    SourceCheckWindow& check = openCheck();
    Dialogs::setWindowHandler([&](QDialog& repair) {
        in<QLineEdit>(repair, controls::kRepairAddress).clear();
        in<QAbstractButton>(repair, controls::kRepairSave).click();
        // Saving without an address leaves the dialog unaccepted, and the handler then rejects it
        // itself.
        EXPECT_FALSE(repair.result() == QDialog::Accepted);
        return static_cast<int>(QDialog::Rejected);
    });
    emit table(check).cellDoubleClicked(0, 1);
    EXPECT_EQ(messages().last(), QStringLiteral("还没有填写网址呢！"));
    // No repair file is written in the settings folder.
    EXPECT_FALSE(QFile::exists(directory.filePath(QStringLiteral("信息源修复.json"))));
    EXPECT_EQ(table(check).item(0, 1)->text(), QStringLiteral("综合"));
}

// The custom source's row cannot be repaired: it is the user's own, kept in the source manager.
TEST_F(SourceRepairFlowTest, TheCustomSourceRowOffersNoRepair) {
    // The custom source points at the feed with an empty pattern, so its check reads it as a feed.
    writePresets({{"信息源名称", "我的"},
                  {"信息源网址", "http://moved.example.cn/rss.xml"},
                  {"信息源正则", ""}});
    open();
    SourceCheckWindow& check = openCheck();
    ASSERT_EQ(table(check).rowCount(), 40);
    EXPECT_EQ(table(check).item(39, 7)->text(), QStringLiteral("修复后的要闻"));  // read as a feed
    table(check).setCurrentCell(39, 0);
    EXPECT_FALSE(
        check.findChild<QAbstractButton*>(QString::fromUtf8(controls::kSourceCheckRepair.data()))
            ->isEnabled());
    // Double-clicking the custom row opens no dialog either.
    emit table(check).cellDoubleClicked(39, 0);
    EXPECT_TRUE(windows().isEmpty());
}

}  // namespace
}  // namespace dq
