// The source-check table as a terminal shows it: every column starts at the same column on
// every line, whatever characters the cells before it hold.
#include "health/source_table.h"

#include <gtest/gtest.h>

#include "text/encoding.h"

namespace dq {
namespace {

SourceToCheck Source(const char* page, const char* name) {
    SourceToCheck source;
    source.page = Utf8ToAnsi(page);
    source.name = Utf8ToAnsi(name);
    return source;
}

TEST(SourceTable, ColumnsLineUpAfterDashesAndCrosses) {
    SourceCheck unanswered;  // no answer: status "—", no match: "✗ 无匹配"
    unanswered.host = "news.baidu.com";
    SourceCheck answered;
    answered.host = "a.cn";
    answered.status = 200;
    answered.bytes = 1234;
    answered.time = std::chrono::milliseconds(56);
    answered.matches = 12;
    answered.firstHeadline = Utf8ToAnsi("头条");
    const std::string table =
        FormatSourceTable({Source("频道", "综合"), Source("热榜", "百度"), Source("自定义", "x")},
                          {answered, unanswered, std::nullopt});
    // Written out by hand: CJK characters take two columns, "—" and "✗" one.
    EXPECT_EQ(table,
              "页面    信息源  主机            状态  字节  毫秒  匹配  第一条标题\n"
              "频道    综合    a.cn            200   1234  56    12    头条\n"
              "热榜    百度    news.baidu.com  —     0     0     0     ✗ 无匹配\n"
              "自定义  x\n");
}

}  // namespace
}  // namespace dq
