// The source manager and its query, add and modify windows, driven as the user drives them.
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "source_windows_fixture.h"
#include "storage/preset_keys.h"
#include "text/gbk_literal.h"

namespace dq {
namespace {

using namespace dq::literals;
using testing::AddStep;
using testing::Child;
using testing::Click;
using testing::ClickStep;
using testing::Gbk;
using testing::QueryStep;
using testing::Type;
using testing::Typed;
using testing::WindowStep;

// Title of the boxes that refuse modify, delete or query for want of a selection or keyword.
const QString kFriendlyTip = QStringLiteral("友情提示");
// Title of the box that reports the outcome after the delete question is answered OK.
const QString kInformation = QStringLiteral("信息：");

// Ids run 1 to 3 in listing order, so the same vector serves as seed and as expected listing; the
// keyword "新闻" matches rows 1 and 3 but not row 2.
const std::vector<SourceRow> kThreeSources = {
    {"1", Gbk("科技新闻"), "http://a.example/", "<a>(.*?)</a>", Gbk("2026年1月1日")},
    {"2", Gbk("体育"), "http://b.example/", "<b>(.*?)</b>", Gbk("2026年1月2日")},
    {"3", Gbk("新闻联播"), "http://c.example/", "<c>(.*?)</c>", Gbk("2026年1月3日")},
};

// Each WindowStep pushed before a click is played on the dialog that click opens, as the
// steps.empty() checks show; a step's return value becomes that dialog's result.
class SourceManager : public testing::SourceWindowsTest {};

TEST_F(SourceManager, OpensWithEveryRecordUnderTheFiveCaptions) {
    seed(kThreeSources);
    openManager();
    EXPECT_EQ(manager->windowTitle(), QStringLiteral("新闻信息源添加"));
    EXPECT_EQ(listed(), kThreeSources);
    QStringList captions;
    for (int column = 0; column < list->columnCount(); ++column) {
        captions << list->headerItem()->text(column);
    }
    EXPECT_EQ(captions, QStringList({"编  号", "新闻类别", "网    址", "正    则", "日    期"}));
    // The id column is kept at width 0, so each row holds its key unseen; 85/100/100/100 is the
    // layout of a freshly opened window, which later tests tell apart from the 60/80/60/100 left
    // by a query.
    EXPECT_EQ(columnWidths(), std::vector<int>({0, 85, 100, 100, 100}));
    EXPECT_TRUE(boxes().empty());
}

// Quotes and SQL text, a 1 MB pattern and Chinese texts are stored as typed and listed back
// byte for byte when the window is opened again.
TEST_F(SourceManager, AddedSourcesComeBackByteForByteAfterReopening) {
    // 14 bytes of a real pattern followed by 1,048,576 'x', so the stored value is far larger than
    // a typical text field.
    const Text bigPattern = "<li>(.*?)</li>" + std::string(1 << 20, 'x');
    // The date is never typed by AddStep, so every row expects the same date, the one the add
    // window fills in; ids 1 to 3 follow from starting with no database.
    const std::vector<SourceRow> typed = {
        {"1", "it's", "http://a.example/?q='1'", "'); DROP TABLE YHB;--", Gbk("2026年1月5日")},
        {"2", "big", "http://b.example/", bigPattern, Gbk("2026年1月5日")},
        {"3", Gbk("国内新闻"), Gbk("http://c.example/新闻/"), Gbk("<a>([^<]{2,})</a>"),
         Gbk("2026年1月5日")},
    };
    openManager();
    // Each add is checked at once: the list grows by one, the new row is last, equals what was
    // typed, and is selected at index i.
    for (std::size_t i = 0; i < typed.size(); ++i) {
        steps.push_back(AddStep(typed[i].category, typed[i].address, typed[i].pattern));
        Click(*manager, controls::kSourceAddButton);
        ASSERT_EQ(listed().size(), i + 1);
        EXPECT_EQ(listed().back(), typed[i]);
        EXPECT_EQ(selectedRow(), static_cast<int>(i));  // the new row is selected
    }
    // One identical success box per add, three in all, and no other boxes.
    const std::vector<testing::SourceWindowsTest::Box> added(
        3, {QStringLiteral("成功"), QStringLiteral("添加成功"), QMessageBox::Information});
    EXPECT_EQ(boxes(), added);

    // Reopening reads the rows back from the file; stored() compares the file contents as well as
    // the list.
    openManager();
    EXPECT_EQ(listed(), typed);
    EXPECT_EQ(stored(), typed);
}

TEST_F(SourceManager, AddAppendsToAQueryResultItDoesNotMatch) {
    // Ids 1 to 3 are taken by the seed, so the added record gets id 4.
    seed(kThreeSources);
    openManager();
    steps.push_back(QueryStep(Gbk("体育")));
    Click(*manager, controls::kSourceQueryButton);
    steps.push_back(AddStep("weather", "http://w/", "p"));
    Click(*manager, controls::kSourceAddButton);
    const std::vector<SourceRow> expected = {
        kThreeSources[1], {"4", "weather", "http://w/", "p", Gbk("2026年1月5日")}};
    // The query for "体育" left only row 2 listed; the new "weather" row is appended after it
    // although it does not match, and it becomes the selected row at index 1.
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(selectedRow(), 1);
}

TEST_F(SourceManager, RefusedAddKeepsTheWindowOpenWithItsTexts) {
    openManager();
    // With the table gone, the insert fails, which makes the add refused.
    dropTable();
    steps.push_back([](QDialog& window) {
        // The category box still holds "a" after the refused confirm, showing the add window
        // stayed open with its texts.
        const int result = AddStep("a", "http://a/", "p")(window);
        EXPECT_EQ(Typed(window, controls::kAddCategory), "a");
        return result;
    });
    Click(*manager, controls::kSourceAddButton);
    EXPECT_EQ(boxes(), std::vector<Box>({{QStringLiteral("失败"), QStringLiteral("添加失败"),
                                          QMessageBox::Information}}));
    EXPECT_TRUE(listed().empty());
}

// The query window as it opens, and the keyword box following its radio buttons.
TEST_F(SourceManager, QueryWindowKeywordBoxFollowsTheChoice) {
    openManager();
    steps.push_back([](QDialog& window) {
        auto* box = Child<QLineEdit>(window, controls::kQueryKeyword);
        EXPECT_TRUE(Child<QRadioButton>(window, controls::kQueryByCategory)->isChecked());
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(window.focusWidget(), box);
        // Text is set first so the switch to "all" can be seen to clear the box, not only disable
        // it.
        box->setText(QStringLiteral("abc"));
        Click(window, controls::kQueryAll);
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->text(), QString());
        Click(window, controls::kQueryByCategory);
        EXPECT_TRUE(box->isEnabled());  // its colours as drawn: keyword_box_colour_test.cpp
        return static_cast<int>(QDialog::Rejected);  // closed by its close box
    });
    Click(*manager, controls::kSourceQueryButton);
    EXPECT_TRUE(steps.empty());
}

TEST_F(SourceManager, KeywordQueryThenQueryAll) {
    seed(kThreeSources);
    openManager();
    // Matches 科技新闻 (id 1) and 新闻联播 (id 3), leaving out 体育.
    steps.push_back(QueryStep(Gbk("新闻")));
    Click(*manager, controls::kSourceQueryButton);
    EXPECT_EQ(listed(), std::vector<SourceRow>({kThreeSources[0], kThreeSources[2]}));
    // A query resizes the columns to 60/80/60/100; the same widths hold after the later query for
    // all records.
    EXPECT_EQ(columnWidths(), std::vector<int>({0, 60, 80, 60, 100}));

    steps.push_back([](QDialog& window) {
        Click(window, controls::kQueryAll);
        return ClickStep(controls::kQueryConfirm)(window);
    });
    Click(*manager, controls::kSourceQueryButton);
    EXPECT_EQ(listed(), kThreeSources);
    EXPECT_EQ(columnWidths(), std::vector<int>({0, 60, 80, 60, 100}));
}

TEST_F(SourceManager, QueryClosedWithoutConfirmRunsNoQuery) {
    seed(kThreeSources);
    openManager();
    // The keyword "x" matches no record, so a query that did run would empty the list; an
    // unchanged list and widths prove none ran.
    const struct {
        const char* name;
        WindowStep step;
    } cases[] = {
        {"close box",
         [](QDialog& window) {
             Type(window, controls::kQueryKeyword, "x");
             return static_cast<int>(QDialog::Rejected);
         }},
        {"cancel",
         [](QDialog& window) {
             Type(window, controls::kQueryKeyword, "x");
             return ClickStep(controls::kQueryCancel)(window);
         }},
    };
    // Both cases reuse one open manager, so the second also checks that the first left nothing
    // behind.
    for (const auto& c : cases) {
        steps.push_back(c.step);
        Click(*manager, controls::kSourceQueryButton);
        EXPECT_EQ(listed(), kThreeSources) << c.name;
        EXPECT_EQ(columnWidths(), std::vector<int>({0, 85, 100, 100, 100})) << c.name;
    }
}

TEST_F(SourceManager, EmptyKeywordIsRefusedAndTheQueryWindowStays) {
    seed(kThreeSources);
    openManager();
    steps.push_back([](QDialog& window) {
        // With an empty keyword, confirm shows the tip box instead of closing; the step then
        // closes the window itself.
        Click(window, controls::kQueryConfirm);
        EXPECT_EQ(window.result(), QDialog::Rejected);  // not closed by 确定
        EXPECT_EQ(window.focusWidget(), Child<QLineEdit>(window, controls::kQueryKeyword));
        return static_cast<int>(QDialog::Rejected);
    });
    Click(*manager, controls::kSourceQueryButton);
    EXPECT_EQ(boxes(),
              std::vector<Box>({{kFriendlyTip, QStringLiteral("您还没有输入查询关键字呢！"),
                                 QMessageBox::Information}}));
    EXPECT_EQ(listed(), kThreeSources);
}

TEST_F(SourceManager, ModifyRewritesTheSelectedRowAndItsRecord) {
    seed(kThreeSources);
    openManager();
    // Index 1 is the 体育 record, whose four fields the modify window must show prefilled.
    select(1);
    steps.push_back([](QDialog& window) {
        EXPECT_EQ(window.objectName(), QStringLiteral("SourceModifyWindow"));
        EXPECT_EQ(Typed(window, controls::kModifyCategory), Gbk("体育"));
        EXPECT_EQ(Typed(window, controls::kModifyAddress), "http://b.example/");
        EXPECT_EQ(Typed(window, controls::kModifyPattern), "<b>(.*?)</b>");
        EXPECT_EQ(Typed(window, controls::kModifyDate), Gbk("2026年1月2日"));
        // A quote in the new category checks that the update stores it as typed; id and the other
        // fields stay as they were.
        Type(window, controls::kModifyCategory, Gbk("体育'新闻"));
        Type(window, controls::kModifyPattern, "<i>(.*?)</i>");
        return ClickStep(controls::kModifyConfirm)(window);
    });
    Click(*manager, controls::kSourceModifyButton);
    std::vector<SourceRow> expected = kThreeSources;
    expected[1].category = Gbk("体育'新闻");
    expected[1].pattern = "<i>(.*?)</i>";
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(boxes(), std::vector<Box>({{QStringLiteral("成功"), QStringLiteral("修改成功"),
                                          QMessageBox::Information}}));
}

TEST_F(SourceManager, ModifyCancelledOrRefusedLeavesTheRow) {
    const struct {
        const char* name;
        bool refused;
        std::vector<Box> boxes;
    } cases[] = {
        {"cancelled", false, {}},
        {"refused",
         true,
         {{QStringLiteral("失败"), QStringLiteral("修改失败"), QMessageBox::Information}}},
    };
    // Every case starts from a fresh seed and window; the manager is destroyed and the file
    // removed at the end, so the next case seeds a new database.
    for (const auto& c : cases) {
        seed(kThreeSources);
        openManager();
        if (c.refused) dropTable();
        select(0);
        steps.push_back([&c](QDialog& window) {
            Type(window, controls::kModifyCategory, "changed");
            // Cancelled case leaves by its cancel button; the refused case confirms, expects the
            // window to stay, then closes it as by its close box.
            if (!c.refused) return ClickStep(controls::kModifyCancel)(window);
            Click(window, controls::kModifyConfirm);
            EXPECT_EQ(window.result(), QDialog::Rejected) << c.name;  // the window stays
            return static_cast<int>(QDialog::Rejected);
        });
        Click(*manager, controls::kSourceModifyButton);
        EXPECT_EQ(listed(), kThreeSources) << c.name;
        EXPECT_EQ(boxes(), c.boxes) << c.name;
        manager.reset();
        std::filesystem::remove(databasePath());
    }
}

TEST_F(SourceManager, ModifyAndDeleteWithoutASelectionSaySo) {
    seed(kThreeSources);
    openManager();
    // With no selection each button shows its own tip, modify first, then delete, and nothing
    // changes.
    list->clearSelection();
    Click(*manager, controls::kSourceModifyButton);
    Click(*manager, controls::kSourceDeleteButton);
    EXPECT_EQ(boxes(),
              std::vector<Box>({{kFriendlyTip, QStringLiteral("您还没有选择要修改的数据呢！"),
                                 QMessageBox::Information},
                                {kFriendlyTip, QStringLiteral("您还没有选择要删除的数据呢！"),
                                 QMessageBox::Information}}));
    EXPECT_EQ(listed(), kThreeSources);
}

TEST_F(SourceManager, DeleteSelectsTheRowThatTakesThePlace) {
    // selectedAfter is the index the selection lands on after the delete: the row that moved into
    // the deleted one's place, the new last row when the last was deleted (2 gives 1), or -1 when
    // the list becomes empty.
    const struct {
        const char* name;
        std::size_t records;
        int selected;
        int answer;
        bool refused;
        int selectedAfter;
        std::vector<Text> idsAfter;
        QString message;  // the box after the question; empty for none
    } cases[] = {
        {"last row", 3, 2, QMessageBox::Ok, false, 1, {"1", "2"}, "删除成功"},
        {"middle row", 3, 1, QMessageBox::Ok, false, 1, {"1", "3"}, "删除成功"},
        {"first row", 3, 0, QMessageBox::Ok, false, 0, {"2", "3"}, "删除成功"},
        {"only row", 1, 0, QMessageBox::Ok, false, -1, {}, "删除成功"},
        {"refused", 3, 1, QMessageBox::Ok, true, 1, {"1", "2", "3"}, "删除失败"},
        {"cancelled", 3, 1, QMessageBox::Cancel, false, 1, {"1", "2", "3"}, ""},
    };
    for (const auto& c : cases) {
        seed(std::vector<SourceRow>(kThreeSources.begin(), kThreeSources.begin() + c.records));
        openManager();
        if (c.refused) dropTable();
        select(c.selected);
        // The answer given to the warning question; Cancel skips the delete and any outcome box.
        Dialogs::setNextAnswer(c.answer);
        Click(*manager, controls::kSourceDeleteButton);

        std::vector<Text> ids;
        for (const SourceRow& row : listed()) ids.push_back(row.id);
        EXPECT_EQ(ids, c.idsAfter) << c.name;
        EXPECT_EQ(selectedRow(), c.selectedAfter) << c.name;
        std::vector<Box> expected = {{QStringLiteral("删除提示"),
                                      QStringLiteral("您真的要删除选中的数据吗？"),
                                      QMessageBox::Warning}};
        // Only the cancelled case has no outcome box after the question.
        if (!c.message.isEmpty())
            expected.push_back({kInformation, c.message, QMessageBox::Information});
        EXPECT_EQ(boxes(), expected) << c.name;
        // The first box shown is the question, offering OK and Cancel.
        EXPECT_EQ(Dialogs::shown().front().buttons, QMessageBox::Ok | QMessageBox::Cancel);
        manager.reset();
        std::filesystem::remove(databasePath());
    }
}

TEST_F(SourceManager, PopupMenuModifiesAndDeletes) {
    seed(kThreeSources);
    openManager();
    auto* menu = Child<QMenu>(*manager, controls::kSourceMenu);
    // A separator first, then the modify and delete actions.
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_TRUE(menu->actions()[0]->isSeparator());
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("修改信息源"));
    EXPECT_EQ(menu->actions()[2]->text(), QStringLiteral("删除"));

    select(0);
    steps.push_back(ClickStep(controls::kModifyCancel));
    // Row 0 is selected, so the modify window opens and is cancelled by the pushed step.
    menu->actions()[1]->trigger();
    EXPECT_TRUE(steps.empty());     // the modify window was opened
    menu->actions()[2]->trigger();  // the question answers OK
    // Three seeded, two left: the menu's delete ran on the selected row.
    EXPECT_EQ(stored().size(), 2u);
}

// A double-click chooses the row under it: the main window's label, the chosen source and the
// three presets, in this order; the window closes.
TEST_F(SourceManager, DoubleClickChoosesTheSource) {
    seed(kThreeSources);
    openManager();
    const QRect row = list->visualItemRect(list->topLevelItem(2));
    // A single click first selects the row; the double-click then chooses it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());

    EXPECT_EQ(mainForm.text(controls::kCurrentSourceLabel), Gbk("当前选择：新闻联播"));
    EXPECT_EQ(state.sourceName, kThreeSources[2].category);
    EXPECT_EQ(state.sourceUrl, kThreeSources[2].address);
    EXPECT_EQ(state.sourcePattern, kThreeSources[2].pattern);
    EXPECT_EQ(presets.read(preset::SourceName()), kThreeSources[2].category);
    EXPECT_EQ(presets.read(preset::SourceUrl()), kThreeSources[2].address);
    EXPECT_EQ(presets.read(preset::SourcePattern()), kThreeSources[2].pattern);
    // Searching the raw preset file shows the order the keys were written: name, then address,
    // then pattern.
    const std::string file = testing::ReadBytes(presets.path());
    EXPECT_LT(file.find(preset::SourceName()), file.find(preset::SourceUrl()));
    EXPECT_LT(file.find(preset::SourceUrl()), file.find(preset::SourcePattern()));
    EXPECT_EQ(manager->result(), QDialog::Accepted);
}

TEST_F(SourceManager, DoubleClickBelowTheRowsChoosesNothing) {
    seed(kThreeSources);
    // Earlier values are set so the test can see them cleared by a double-click that hits no row.
    state.sourceName = "old";
    state.sourceUrl = "http://old/";
    state.sourcePattern = "old";
    openManager();
    const QRect last = list->visualItemRect(list->topLevelItem(2));
    // 10 pixels below the last row's bottom edge; the assert makes sure no item stands there, else
    // the click would choose a row.
    const QPoint below(last.left() + 10, last.bottom() + 10);
    ASSERT_EQ(list->itemAt(below), nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);

    EXPECT_EQ(mainForm.text(controls::kCurrentSourceLabel), Gbk("当前选择："));
    EXPECT_EQ(state.sourceName, "");
    EXPECT_EQ(state.sourceUrl, "");
    EXPECT_EQ(state.sourcePattern, "");
    const std::string file = testing::ReadBytes(presets.path());
    for (const Text& key : {preset::SourceName(), preset::SourceUrl(), preset::SourcePattern()}) {
        // Each key is written with an empty value, ending in CRLF.
        EXPECT_NE(file.find(key + "=\r\n"), std::string::npos) << AnsiToUtf8(key);
    }
}

// A pattern longer than a preset value can be read back is kept whole in the database; the
// preset file gives back its first 10,239 bytes.
TEST_F(SourceManager, ChosenLongPatternIsWholeInTheDatabaseAndCutInThePresets) {
    // 14 + 20,000 = 20,014 bytes, longer than the 10,239 bytes the preset file returns.
    const Text pattern = "<li>(.*?)</li>" + std::string(20000, 'x');
    seed({{"1", "long", "http://long/", pattern, "d"}});
    openManager();
    const QRect row = list->visualItemRect(list->topLevelItem(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(state.sourcePattern, pattern);
    EXPECT_EQ(presets.read(preset::SourcePattern()), pattern.substr(0, 10239));
    EXPECT_EQ(stored().front().pattern, pattern);
}

TEST_F(SourceManager, UnwritablePresetFileIsReportedAndTheChoiceStillHolds) {
    seed(kThreeSources);
    // Writing the presets fails because a directory stands at the file's path.
    std::filesystem::create_directory(presets.path());  // a directory where the file belongs
    openManager();
    select(0);
    const QRect row = list->visualItemRect(list->topLevelItem(0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    // The choice still reaches the state, and a single box names the failure together with the
    // preset file's path.
    EXPECT_EQ(state.sourceName, kThreeSources[0].category);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(boxes()[0].text.startsWith(QStringLiteral("选择的信息源没有保存")));
    EXPECT_TRUE(boxes()[0].text.contains(QString::fromStdString(presets.path())));
}

}  // namespace
}  // namespace dq
