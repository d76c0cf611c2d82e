/*
 * Checks how ReadAnswer turns a robot service's HTTP status and body into an accepted flag and a
 * one-line detail. A table covers the three answer shapes (errcode/errmsg, code/msg,
 * StatusCode/StatusMessage), HTTP errors, codes that are not numbers and bodies that are not JSON.
 * Two further tests check how deeply nested answers are handled and how a long unreadable body is
 * quoted.
 */
#include "robots/robot_answer.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace dq::robots {
namespace {

// One row of the table: the status and body given to ReadAnswer, and the flag and detail it must
// return.
struct AnswerCase {
    const char* name;
    long status;
    std::string body;
    bool accepted;
    std::string detail;
};

class ReadAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// In the table, accepting needs both HTTP 200 and a numeric code of 0. A code of 0 under HTTP 500
// is refused and gains an "HTTP 500, " prefix. A code written as the string "0" makes the whole
// body be quoted after "HTTP 200: ". An empty body leaves just "HTTP 200".
TEST_P(ReadAnswerTest, ReadsCodeAndMessage) {
    const AnswerCase& c = GetParam();
    const RobotAnswer answer = ReadAnswer(c.status, c.body);
    EXPECT_EQ(answer.accepted, c.accepted);
    EXPECT_EQ(answer.detail, c.detail);
}

INSTANTIATE_TEST_SUITE_P(
    Robots, ReadAnswerTest,
    ::testing::Values(
        AnswerCase{"WeComOk", 200, R"({"errcode":0,"errmsg":"ok"})", true, "errcode 0: ok"},
        AnswerCase{"WeComRefused", 200, R"({"errcode":93000,"errmsg":"invalid webhook url"})",
                   false, "errcode 93000: invalid webhook url"},
        AnswerCase{"DingTalkSignRefused", 200, R"({"errcode":310000,"errmsg":"sign not match"})",
                   false, "errcode 310000: sign not match"},
        AnswerCase{"FeishuOk", 200, R"({"code":0,"msg":"success","data":{}})", true,
                   "code 0: success"},
        AnswerCase{"FeishuRefused", 200, R"({"code":19021,"msg":"sign match fail"})", false,
                   "code 19021: sign match fail"},
        AnswerCase{"FeishuOlderForm", 200, R"({"StatusCode":0,"StatusMessage":"success"})", true,
                   "StatusCode 0: success"},
        AnswerCase{"CodeZeroButHttpError", 500, R"({"errcode":0,"errmsg":"ok"})", false,
                   "HTTP 500, errcode 0: ok"},
        AnswerCase{"CodeAsText", 200, R"({"errcode":"0"})", false, "HTTP 200: {\"errcode\":\"0\"}"},
        AnswerCase{"NotJson", 502, "<html>Bad Gateway</html>", false,
                   "HTTP 502: <html>Bad Gateway</html>"},
        AnswerCase{"EmptyBody", 200, "", false, "HTTP 200"}),
    testing::CaseName<AnswerCase>);

// A hostile answer nested far deeper than any service answers is read without recursion and
// reported as unreadable, whether the nesting is the whole answer or one member of it.
TEST(RobotAnswer, DeeplyNestedAnswerIsUnreadable) {
    // Builds depth opening brackets followed by as many closing ones, e.g. nested(2) is "[[]]".
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '[') +
               std::string(static_cast<std::size_t>(depth), ']');
    };
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"a message 100,000 levels deep", R"({"errcode":1,"errmsg":)" + nested(100'000) + "}"},
        {"a message 20 levels deep", R"({"errcode":1,"errmsg":)" + nested(20) + "}"},
        {"a code 100,000 levels down", R"({"a":)" + nested(100'000) + R"(,"errcode":0})"},
    };
    for (const auto& c : cases) {
        const RobotAnswer answer = ReadAnswer(200, c.body);
        EXPECT_FALSE(answer.accepted) << c.name;
        EXPECT_EQ(answer.detail, "HTTP 200: 回答无法读取（嵌套过深）") << c.name;
    }
    // Nesting as deep as the bound is still read.
    const RobotAnswer shallow = ReadAnswer(200, R"({"errcode":1,"errmsg":)" + nested(14) + "}");
    // An errmsg that is not a string appears in the detail as its JSON text, here the fourteen
    // bracket pairs; the twenty pairs in the case above are refused.
    EXPECT_EQ(shallow.detail, "errcode 1: " + nested(14));
}

TEST(RobotAnswer, LongUnreadableAnswerQuotedWithoutCuttingACharacter) {
    std::string chinese;
    for (int i = 0; i < 100; ++i) chinese += "错";  // 3 bytes each
    const RobotAnswer answer = ReadAnswer(404, chinese);
    EXPECT_FALSE(answer.accepted);
    // 66 whole characters (198 bytes) fit in the 200 quoted bytes.
    std::string expected = "HTTP 404: ";
    for (int i = 0; i < 66; ++i) expected += "错";
    // Quoting stops at whole characters: 66 × 3 = 198 bytes fit, and a 67th would reach 201, so
    // the quote ends after 66 and the ellipsis marks the cut. The "HTTP 404: " prefix is not
    // counted.
    EXPECT_EQ(answer.detail, expected + "…");
}

}  // namespace
}  // namespace dq::robots
