// The list-view operations of the widget form over a real QTreeWidget, and the same contract
// on the fake form that content tests use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <memory>

#include "forms/control_names.h"
#include "forms/qt_form.h"
#include "support/fake_form.h"
#include "workbench/test_main_window_fixture.h"

namespace dq {
namespace {

// Every call in the test addresses this one list control by its name.
constexpr std::string_view kList = controls::kInterfaceList;

// The widget host is a parent QWidget with a three-column QTreeWidget child carrying the list's
// object name. The QtForm built over the window finds the list through that name.
class ListWindow {
public:
    // form is built from window, which is declared first and so is constructed first. The tree
    // view is added afterwards in the body, as a child owned by window.
    ListWindow() : form(window) {
        auto* view = new QTreeWidget(&window);
        view->setObjectName(QString::fromUtf8(kList.data(), static_cast<qsizetype>(kList.size())));
        view->setColumnCount(3);
    }
    QWidget window;
    QtForm form;
};

struct FormUnderTest {
    const char* name;
    // make returns an owner, type-erased as shared_ptr<void>, together with a raw Form pointer.
    // The pointer is valid only while that owner lives.
    std::function<std::pair<std::shared_ptr<void>, Form*>()> make;
};

std::vector<FormUnderTest> Forms() {
    return {
        {"widgets",
         [] {
             auto w = std::make_shared<ListWindow>();
             // The Form pointer points into the ListWindow, so the shared pointer must outlive
             // every use of the form.
             return std::pair<std::shared_ptr<void>, Form*>(w, &w->form);
         }},
        {"fake",
         [] {
             auto f = std::make_shared<testing::FakeForm>();
             return std::pair<std::shared_ptr<void>, Form*>(f, f.get());
         }},
    };
}

TEST(FormLists, RowsCellsAndSelection) {
    testing::Application();
    for (const FormUnderTest& under : Forms()) {
        SCOPED_TRACE(under.name);
        // owner is held for the whole loop body; dropping it would destroy the form that formPtr
        // points at.
        auto [owner, formPtr] = under.make();
        Form& form = *formPtr;
        EXPECT_EQ(form.rowCount(kList), 0);
        EXPECT_EQ(form.selectedRow(kList), -1);
        // addRow returns the new row's index. A row given fewer cells than columns reads back
        // empty in the columns it lacks.
        EXPECT_EQ(form.addRow(kList, {"1", "\xB6\xCC"}), 0);  // 短
        EXPECT_EQ(form.addRow(kList, {"2"}), 1);
        EXPECT_EQ(form.addRow(kList, {"3", "c", "x"}), 2);
        EXPECT_EQ(form.rowCount(kList), 3);
        EXPECT_EQ(form.cell(kList, 0, 1), "\xB6\xCC");
        EXPECT_EQ(form.cell(kList, 1, 1), "");
        // A row that does not exist reads as an empty string rather than failing.
        EXPECT_EQ(form.cell(kList, 7, 0), "");
        form.setCell(kList, 1, 2, "two");
        EXPECT_EQ(form.cell(kList, 1, 2), "two");

        form.setSelectedRow(kList, 2);
        EXPECT_EQ(form.selectedRow(kList), 2);
        form.removeRow(kList, 0);
        EXPECT_EQ(form.rowCount(kList), 2);
        EXPECT_EQ(form.cell(kList, 0, 0), "2");
        EXPECT_EQ(form.selectedRow(kList), 1);  // the selected row moved up with its data
        // Selecting past the last row clears the selection instead of keeping the old one.
        form.setSelectedRow(kList, 5);
        EXPECT_EQ(form.selectedRow(kList), -1);
        // Removing a row that does not exist changes nothing.
        form.removeRow(kList, 9);
        EXPECT_EQ(form.rowCount(kList), 2);
        form.clearRows(kList);
        EXPECT_EQ(form.rowCount(kList), 0);
        EXPECT_EQ(form.selectedRow(kList), -1);
    }
}

}  // namespace
}  // namespace dq
