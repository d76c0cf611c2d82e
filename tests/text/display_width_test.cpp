/*
 * Checks the column counts DisplayWidth gives UTF-8 text. Wide East Asian characters take two
 * columns, ambiguous and neutral ones one, combining and zero-width characters none, and each
 * malformed or truncated sequence one.
 */
#include "text/display_width.h"

#include <gtest/gtest.h>

#include <string>

namespace dq {
namespace {

TEST(DisplayWidth, ColumnsByEastAsianWidth) {
    const struct {
        const char* name;
        std::string utf8;
        std::size_t columns;
    } cases[] = {
        {"ASCII", "news.baidu.com", 14},
        {"CJK ideographs are wide", "信息源", 6},
        {"full-width punctuation is wide", "（：）", 6},
        {"the em dash is ambiguous, one column", "—", 1},
        {"the ballot x is neutral, one column", "✗ 无匹配", 8},
        {"a combining mark takes none", "e\xCC\x81", 1},
        {"a zero-width space takes none", "a\xE2\x80\x8B" "b", 2},
        {"an emoji of the supplementary planes is wide", "\xF0\x9F\x98\x80", 2},
        {"a malformed byte takes one", "a\xFF" "b", 3},
        {"a truncated character takes one", "a\xE4\xBD", 2},
        {"empty", "", 0},
    };
    // The case name is printed with any failing count.
    for (const auto& c : cases) EXPECT_EQ(DisplayWidth(c.utf8), c.columns) << c.name;
}

}  // namespace
}  // namespace dq
