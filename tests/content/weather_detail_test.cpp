/*
 * Checks WeatherDetailLine on pages placed in the state. It takes the first shidu entry, joins the
 * contents of its three b items and appends the weather separator. When no usable entry is found,
 * it returns the location message and also shows that message with the error icon. The cases cover
 * a second entry being ignored, capital tags with an empty item, items split across lines, an
 * entry with only two items, and an empty page.
 */
#include <gtest/gtest.h>

#include "content/weather.h"
#include "support/recording_messages.h"
#include "text/encoding.h"

namespace dq {
namespace {

using testing::RecordingMessages;

struct DetailCase {
    const char* name;
    const char* pageUtf8;
    const char* lineUtf8;  // without the separator that follows a found entry
    bool found;
};

class WeatherDetailLineTest : public ::testing::TestWithParam<DetailCase> {};

TEST_P(WeatherDetailLineTest, RunsTheThreeItemsOfTheFirstEntryTogether) {
    const DetailCase& c = GetParam();
    WorkbenchState state;
    state.weatherPage = Utf8ToAnsi(c.pageUtf8);
    RecordingMessages messages;

    const Text line = WeatherDetailLine(state, messages);

    if (c.found) {
        // The line is compared with the expected UTF-8 text converted to GBK plus
        // WeatherSeparator.
        EXPECT_EQ(line, Utf8ToAnsi(c.lineUtf8) + WeatherSeparator());
        EXPECT_TRUE(messages.shown.empty());
    } else {
        // In the not-found case the returned line is the message text itself, so the result and
        // the shown box carry the same string.
        const Text notOnEarth = Utf8ToAnsi("请检查输入的地理位置是不是在地球上");
        EXPECT_EQ(line, notOnEarth);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, notOnEarth);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
    }
}

// Tag names match regardless of case, and an empty middle item adds nothing. A CR LF inside an
// item, or a missing third item, makes the entry count as not found.
INSTANTIATE_TEST_SUITE_P(
    Pages, WeatherDetailLineTest,
    ::testing::Values(
        DetailCase{"FirstOfTwo",
                   "<dd class=\"shidu\"><b>湿度：30%</b><b>风向：北风</b><b>紫外线：弱</b></dd>"
                   "<dd class=\"shidu\"><b>湿度：80%</b><b>风向：南风</b><b>紫外线：强</b></dd>",
                   "湿度：30%风向：北风紫外线：弱", true},
        DetailCase{"TagsInCapitals",
                   "<DD CLASS=\"shidu\"><B>湿度：30%</B><B></B><B>紫外线：弱</B></DD>",
                   "湿度：30%紫外线：弱", true},
        DetailCase{"ItemsAcrossLines",
                   "<dd class=\"shidu\"><b>湿度：\r\n30%</b><b>风向</b><b>紫外线</b></dd>", "",
                   false},
        DetailCase{"OnlyTwoItems", "<dd class=\"shidu\"><b>湿度：30%</b><b>风向：北风</b></dd>", "",
                   false},
        DetailCase{"EmptyPage", "", "", false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dq
