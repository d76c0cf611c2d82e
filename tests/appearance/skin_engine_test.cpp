// The engine host over real widgets: a skin reaches every window, open or opened later, and
// spares the widgets marked exempt; a skin that cannot be applied leaves the look as it was.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <functional>

#include "appearance/skin_engine.h"
#include "appearance/skin_exempt.h"
#include "appearance/skin_file_bytes.h"
#include "appearance/skin_test_helpers.h"
#include "support/case_name.h"
#include "workbench/test_main_window_fixture.h"

namespace dq {
namespace {

using testing::BuiltInSheet;
using testing::SkinFile;

// Skin number used as the skin under test; these tests rely only on it giving a look that differs
// from no skin and from skin 1.
constexpr int kDarkSkin = 16;

// Captures what the widget currently paints, so two looks can be compared pixel for pixel or
// sampled at one point.
QImage Shot(QWidget& widget) { return widget.grab().toImage(); }

// A window with a label of its own and a page that must keep its look: the page carries its
// own style sheet (a white page, nothing about text), so without the exemption the skin's
// text colour would cascade onto the label on it.
struct PageWindow {
    QWidget window;
    // Owned by the window through its parent, like the other widgets here, so all of them are
    // destroyed with the PageWindow.
    QLabel* label = new QLabel(QStringLiteral("晨报 Morning"), &window);
    QFrame* page = new QFrame(&window);
    // Starts as a child of the window, not of the page, so that each case can choose whether the
    // label joins the page before or after the skin is applied.
    QLabel* onPage = new QLabel(QStringLiteral("晨报 Morning"), &window);

    // The exempt flag decides whether the page is marked before any skin exists; the window is
    // shown so that grab() renders the real, styled look.
    explicit PageWindow(bool exempt) {
        window.resize(300, 120);
        label->setGeometry(10, 10, 120, 30);
        page->setGeometry(150, 0, 150, 120);
        page->setStyleSheet(QStringLiteral("QFrame { background-color: #ffffff; }"));
        if (exempt) SetSkinExempt(*page);
        window.show();
    }
    // Reparenting hides a widget in Qt, so show() is needed again after setParent or the label
    // would not appear in a shot of the page.
    void putLabelOnPage() {
        onPage->setParent(page);
        onPage->setGeometry(10, 10, 120, 30);
        onPage->show();
    }
};

class SkinEngineTest : public testing::WidgetTest {
protected:
    // Constructed before each test body and destroyed after it, so whatever it sets up and undoes
    // brackets the skins applied in the test.
    testing::WithoutSkin withoutSkin_;
};

// One way of reaching an exempt page: whether the page is marked at construction, and what to do
// just before and just after the skin is applied.
struct ExemptCase {
    const char* name;
    bool exemptFromTheStart;
    std::function<void(PageWindow&)> beforeSkin;
    std::function<void(PageWindow&)> afterSkin;
};

class ExemptPages : public SkinEngineTest, public ::testing::WithParamInterface<ExemptCase> {};

// The reference window is built and shot before ApplySkin, so its shots hold the unskinned look;
// because the label sits on its page, the page shot also shows the label's own unskinned look.
TEST_P(ExemptPages, KeepTheirLookWhileTheRestTakesTheSkin) {
    PageWindow plain(true);
    plain.putLabelOnPage();
    const QImage plainPage = Shot(*plain.page);
    const QImage plainLabel = Shot(*plain.label);

    PageWindow skinned(GetParam().exemptFromTheStart);
    GetParam().beforeSkin(skinned);
    ApplySkin(kDarkSkin);
    GetParam().afterSkin(skinned);

    EXPECT_NE(Shot(*skinned.label), plainLabel);
    // The page shot includes the label placed on it, so equality proves that the skin reached
    // neither the page nor its child, whichever order the case used.
    EXPECT_EQ(Shot(*skinned.page), plainPage);
}

// Hook that does nothing, for cases that need only one of the two steps.
const auto kNothing = [](PageWindow&) {};

// Covers marking before the skin, marking only after it, and a label that joins an already exempt
// page after the skin is applied.
INSTANTIATE_TEST_SUITE_P(
    Ways, ExemptPages,
    ::testing::Values(
        ExemptCase{"ExemptFromTheStart", true, [](PageWindow& w) { w.putLabelOnPage(); }, kNothing},
        ExemptCase{"ExemptOnceSkinned", false, [](PageWindow& w) { w.putLabelOnPage(); },
                   [](PageWindow& w) { SetSkinExempt(*w.page); }},
        ExemptCase{"LabelMovedOntoThePageOnceSkinned", true, kNothing,
                   [](PageWindow& w) { w.putLabelOnPage(); }}),
    testing::CaseName<ExemptCase>);

TEST_F(SkinEngineTest, WindowsOpenedLaterCarryTheSkin) {
    QDialog before;
    before.resize(100, 60);
    before.show();
    // Pixel (5, 5) falls inside the dialog's background, away from its edges, so it shows the
    // window colour.
    const QColor plain = Shot(before).pixelColor(5, 5);
    ApplySkin(kDarkSkin);
    QDialog later;
    later.resize(100, 60);
    later.show();
    const QColor skinned = Shot(later).pixelColor(5, 5);
    EXPECT_NE(skinned, plain);
    // The dialog that was open before the skin must now match the one opened later, so the skin
    // reached it as well.
    EXPECT_EQ(Shot(before).pixelColor(5, 5), skinned);
}

TEST_F(SkinEngineTest, ASkinReplacesTheOneBefore) {
    ApplySkin(1);
    ApplySkin(kDarkSkin);
    // The sheet must equal the dark skin's sheet alone, with nothing from skin 1 left in it.
    EXPECT_EQ(qApp->styleSheet(), BuiltInSheet(kDarkSkin));
}

TEST_F(SkinEngineTest, NumbersOutsideTheStoreChangeNothing) {
    ApplySkin(kDarkSkin);
    // 0, -1 and 34 have no built-in file; each attempt must leave the dark sheet in place.
    for (const int number : {0, -1, 34}) {
        ApplySkin(number);
        EXPECT_EQ(qApp->styleSheet(), BuiltInSheet(kDarkSkin)) << number;
    }
}

TEST_F(SkinEngineTest, AnEmptySheetRemovesTheSkin) {
    ApplySkin(kDarkSkin);
    // A well-formed file with an empty payload is accepted, and it clears the application sheet.
    EXPECT_TRUE(SkinEngine::instance().attach(SkinFile("")));
    EXPECT_EQ(qApp->styleSheet(), QString());
}

TEST_F(SkinEngineTest, AMalformedSkinFileLeavesTheCurrentLook) {
    PageWindow window(false);
    ApplySkin(kDarkSkin);
    const QImage look = Shot(window.window);
    const std::string good = BuiltInSkin(1);
    // The first two files are broken in their header or length; the last two are well-formed files
    // whose style sheet text is broken.
    const struct {
        const char* name;
        std::string file;
    } cases[] = {{"wrong mark", ".SKN" + good.substr(4)},
                 {"cut short", good.substr(0, good.size() / 2)},
                 {"parenthesis left open", SkinFile("QWidget { color: rgb(1, 2, 3; }")},
                 {"bracket left open", SkinFile("QWidget[dqSkinned=\"true\" { color: red; }")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SkinEngine::instance().attach(c.file));
        EXPECT_EQ(qApp->styleSheet(), BuiltInSheet(kDarkSkin));
        EXPECT_EQ(Shot(window.window), look);
    }
    // Attaching a valid file afterwards shows that the engine still accepts input, and that the
    // shot comparison can detect a change of look.
    EXPECT_TRUE(SkinEngine::instance().attach(good));
    EXPECT_NE(Shot(window.window), look);
}

}  // namespace
}  // namespace dq
