/*
 * Checks that DateTimeText always writes year, month and day, then hours, minutes and seconds only
 * up to the last nonzero part, keeping zeros before it. Results are compared with the text as
 * Utf8ToAnsi converts it.
 */
#include "text/date_time_text.h"

#include <gtest/gtest.h>

#include "text/encoding.h"

namespace dq {
namespace {

TEST(DateTimeText, TimeGoesAsFarAsItsLastPartThatIsNotZero) {
    const struct {
        LocalDateTime moment;
        const char* text;
    } cases[] = {
        {{2026, 1, 5, 0, 0, 0}, "2026年1月5日"},
        {{2026, 12, 31, 8, 0, 0}, "2026年12月31日8时"},
        {{2026, 12, 31, 8, 30, 0}, "2026年12月31日8时30分"},
        {{2026, 12, 31, 8, 0, 5}, "2026年12月31日8时0分5秒"},
        {{2026, 3, 9, 0, 7, 0}, "2026年3月9日0时7分"},
        {{2026, 3, 9, 0, 0, 1}, "2026年3月9日0时0分1秒"},
    };
    // The expected text is printed with any failure so the case can be found.
    for (const auto& c : cases) EXPECT_EQ(DateTimeText(c.moment), Utf8ToAnsi(c.text)) << c.text;
}

}  // namespace
}  // namespace dq
