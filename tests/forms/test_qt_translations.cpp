// Qt's standard dialogs speak Chinese once the program has loaded Qt's translations: the
// buttons of a message box and the labels of the file dialog the QR picture is chosen in.
// A program of its own: the translations stay installed for the rest of the process.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

#include "forms/qt_translations.h"
#include "forms/widget_test.h"

namespace dq {
namespace {

class QtTranslations : public testing::WidgetTest {};

TEST_F(QtTranslations, StandardButtonsAndTheFileDialogSpeakChinese) {
    ASSERT_TRUE(UseQtChineseTranslations(testing::Application()));
    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("打开"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("文件名称(&N)："));
}

}  // namespace
}  // namespace dq
