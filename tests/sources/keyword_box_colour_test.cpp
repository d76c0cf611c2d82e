// The query window's keyword box is white while the keyword choice is selected and light grey
// after "查询所有记录", as drawn, under every skin the main window offers: the box's colours
// are the window's design, not the skin's.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

#include "appearance/skin_choice.h"
#include "appearance/skin_engine.h"
#include "forms/control_names.h"
#include "forms/widget_test.h"
#include "sources/source_query_window.h"
#include "support/case_name.h"

namespace dq {
namespace {

struct ChosenSkin {
    const char* name;
    int choice;  // position in 皮肤_组合框
};

class KeywordBoxColour : public testing::WidgetTest, public ::testing::WithParamInterface<ChosenSkin> {
protected:
    void TearDown() override { qApp->setStyleSheet(QString()); }
};

template <typename Widget>
Widget* Find(QWidget& window, std::string_view name) {
    return window.findChild<Widget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// The colour inside the box, right of where typed text would stand, as drawn.
QColor Drawn(QLineEdit& box) {
    const QImage shot = box.grab().toImage();
    return QColor(shot.pixel(box.width() - 6, box.height() / 2));
}

TEST_P(KeywordBoxColour, WhiteForAKeywordGreyForAll) {
    ApplySkin(SkinForChoice(GetParam().choice));
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    SourceQueryWindow window;
    window.show();
    QLineEdit* box = Find<QLineEdit>(window, controls::kQueryKeyword);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Drawn(*box), QColor(255, 255, 255));
    Find<QRadioButton>(window, controls::kQueryAll)->click();
    EXPECT_EQ(Drawn(*box), QColor(192, 192, 192));
    Find<QRadioButton>(window, controls::kQueryByCategory)->click();
    EXPECT_EQ(Drawn(*box), QColor(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Skins, KeywordBoxColour,
                         ::testing::Values(ChosenSkin{"SeaBlue", 0}, ChosenSkin{"SoftRed", 1},
                                           ChosenSkin{"PlainBlue", 2}, ChosenSkin{"Dark", 3},
                                           ChosenSkin{"PlainWhite", 4}, ChosenSkin{"Platform", 5}),
                         testing::CaseName<ChosenSkin>);

}  // namespace
}  // namespace dq
