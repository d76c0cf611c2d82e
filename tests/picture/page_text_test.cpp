// The page text format reaches the paragraph marks too: an empty line of a page box is laid out
// in the page's 14-point face like any other, so what follows it sits where it was designed.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "forms/widget_test.h"
#include "picture/page_text.h"
#include "support/case_name.h"

namespace dq {
namespace {

struct PageLines {
    const char* name;
    const char16_t* text;
};

class PageTextMarks : public testing::WidgetTest, public ::testing::WithParamInterface<PageLines> {};

TEST_P(PageTextMarks, EveryParagraphMarkHasThePageFormat) {
    QTextEdit box;
    box.resize(511, 300);
    SetPageText(box, QString::fromUtf16(GetParam().text));
    const QTextDocument& document = *box.document();
    ASSERT_GT(document.blockCount(), 1);
    const qreal lineHeight = document.documentLayout()->blockBoundingRect(document.lastBlock()).height();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        SCOPED_TRACE(block.blockNumber());
        EXPECT_EQ(block.charFormat().fontPointSize(), 14);
        EXPECT_NEAR(block.charFormat().baselineOffset(), 2.0 / 14 * 100, 1e-9);
        // An empty line is as tall as a line of text.
        EXPECT_EQ(document.documentLayout()->blockBoundingRect(block).height(), lineHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PageTextMarks,
    ::testing::Values(PageLines{"EmptyFirstLine", u"\r\n2026年12月11日　星期五\r\n━━━━"},
                      PageLines{"EmptyLinesBetween", u"一\r\n\r\n\r\n四"},
                      PageLines{"EmptyLastLine", u"一\r\n二\r\n"}),
    testing::CaseName<PageLines>);

}  // namespace
}  // namespace dq
