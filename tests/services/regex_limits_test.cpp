// Large pages and runaway patterns: the catalogue's across-lines pattern must find every
// match in a page of several megabytes, and a pattern with catastrophic backtracking must
// return (with the matches found before it ran away) instead of freezing the program.
#include "services/regex_service.h"

#include "gbk.h"
#include "services/ecmascript_syntax.h"
#include "services/pcre2_pattern.h"

#include <gtest/gtest.h>

#include <string>

namespace dq {
namespace {

using testing::Gbk;

const Text kHeadingPattern =
    Gbk("<h1>(.*?)</h1>[\\s|\\S]*?<a href=#引号(.*?)#引号><h1>");

// Filler markup of about size bytes: lines of GBK text and tags, no heading.
Text Filler(std::size_t size) {
    const Text line = Gbk("<div class=\"x\">新闻 | 正文 text</div>\r\n<p>段落</p>\n");
    Text out;
    while (out.size() < size) out += line;
    return out;
}

TEST(RegexLimits, AcrossLinesPatternFindsEveryHeadingOfAFiveMegabytePage) {
    // 100 headings 40 KB apart, then one whose link lies a whole megabyte further on.
    Text page;
    const int headings = 100;
    for (int k = 1; k <= headings; ++k) {
        page += Gbk("<h1>标题") + std::to_string(k) + "</h1>" + Filler(40'000) +
                "<a href=\"/n" + std::to_string(k) + "\"><h1>";
    }
    page += Gbk("<h1>远</h1>") + Filler(1'000'000) + "<a href=\"/far\"><h1>";
    ASSERT_GT(page.size(), 5'000'000u);

    RegexService regex;
    ASSERT_TRUE(regex.Create(kHeadingPattern, page, false, true, true, true));
    ASSERT_EQ(regex.MatchCount(), headings + 1);
    EXPECT_EQ(regex.GroupText(1, 1), Gbk("标题1"));
    EXPECT_EQ(regex.GroupText(1, 2), "/n1");
    EXPECT_EQ(regex.GroupText(headings, 1), Gbk("标题") + std::to_string(headings));
    EXPECT_EQ(regex.GroupText(headings, 2), "/n" + std::to_string(headings));
    EXPECT_EQ(regex.GroupText(headings + 1, 1), Gbk("远"));
    EXPECT_EQ(regex.GroupText(headings + 1, 2), "/far");
}

TEST(RegexLimits, CatastrophicPatternReturnsWithTheMatchesFoundBeforeIt) {
    const Text subject = "x1 x2 " + Text(100'000, 'a') + "b x3";
    RegexService regex;
    ASSERT_TRUE(regex.Create("x\\d|(a+)+$", subject));
    ASSERT_EQ(regex.MatchCount(), 2);
    EXPECT_EQ(regex.MatchText(2), "x2");

    ASSERT_TRUE(regex.Create("(a+)+$", Text(100'000, 'a') + "b"));
    EXPECT_EQ(regex.MatchCount(), 0);
}

TEST(RegexLimits, ManyCostlyStepsEndWithTheMatchesFoundBeforeThem) {
    // Each step stays within its own budget (about a million backtracks), but there are a
    // hundred thousand of them: billions of backtracks in all.
    Text subject = "x1 ";
    for (int k = 0; k < 5000; ++k) subject += Text(20, 'a') + "b\n";
    subject += "x9";
    RegexService regex;
    ASSERT_TRUE(regex.Create("x\\d|(a+)+$", subject, false, false));
    ASSERT_EQ(regex.MatchCount(), 1);
    EXPECT_EQ(regex.MatchText(1), "x1");
}

TEST(RegexLimits, DeepGroupRepetitionOverALongSubjectStillMatches) {
    // Every repetition of a group costs backtracking stack; the search must not fail for it.
    const Text subject = Text(300'000, 'a') + "b";
    RegexService regex;
    ASSERT_TRUE(regex.Create("(?:a|c)+b", subject));
    ASSERT_EQ(regex.MatchCount(), 1);
    EXPECT_EQ(regex.MatchText(1).size(), subject.size());
}

// How many matches a run of pattern over subject finds, and whether it ran to its end, under
// a run budget that pays for the given number of cheap attempts.
struct BudgetedRun {
    int matches = 0;
    bool completed = false;
};

BudgetedRun RunWithBudgetFor(std::uint64_t attempts, const std::string& pattern,
                             const std::string& subject) {
    services::SearchLimits limits = services::DefaultSearchLimits();
    limits.runBudget = attempts * limits.cheapStartLimit;
    const auto compiled = services::Pcre2Pattern::Compile(pattern, {}, limits);
    BudgetedRun run;
    run.completed = compiled->ForEachMatch(subject, true, [&](const std::size_t*, std::size_t) { ++run.matches; });
    return run;
}

TEST(RegexLimits, EveryAttemptIsChargedToTheRunBudget) {
    // ".b" is tried at each of the 1,000 positions before the one match at the end; each try
    // is cheap, but together they cost the run what a thousand tries may cost.
    const std::string subject = std::string(1000, 'a') + "b";
    const BudgetedRun shortOfIt = RunWithBudgetFor(500, ".b", subject);
    EXPECT_FALSE(shortOfIt.completed);
    EXPECT_EQ(shortOfIt.matches, 0);
    const BudgetedRun enough = RunWithBudgetFor(1100, ".b", subject);
    EXPECT_TRUE(enough.completed);
    EXPECT_EQ(enough.matches, 1);
}

TEST(RegexLimits, CostlyAttemptsAtEveryPositionEndTheRun) {
    // Each position in the runs of a costs up to two thousand steps, each b tens of thousands:
    // no start exceeds the limit of one start, but all of them together would take minutes.
    // The run's budget must end it, with the match found before.
    Text page = "az ";
    for (int k = 0; k < 300; ++k) page += Text(1999, 'a') + "b";
    page += " az";
    RegexService regex;
    ASSERT_TRUE(regex.Create("a{0,9000}.[xz]|(?=b)[ab]{0,30000}.[xz]", page));
    ASSERT_EQ(regex.MatchCount(), 1);
    EXPECT_EQ(regex.MatchText(1), "az");
}

TEST(RegexLimits, NestedLargeCountsAreRefusedNotWrittenOut) {
    // A count above 65535 is written as pieces that each copy the repeated atom, so nested
    // counts multiply: four levels would be 120 MB of pattern text, five several gigabytes.
    const std::string four = "(?:(?:(?:a{4000000}){4000000}){4000000}){4000000}";
    EXPECT_FALSE(services::ToPcre2Syntax(four, true).has_value());
    RegexService regex;
    EXPECT_FALSE(regex.Create("(?:" + four + "){4000000}", "aaa"));
    EXPECT_EQ(regex.MatchCount(), 0);
    // Nested counts that stay small enough are written and matched as before.
    ASSERT_TRUE(regex.Create("(?:a{70000}){2}", Text(140000, 'a') + "b"));
    ASSERT_EQ(regex.MatchCount(), 1);
    EXPECT_EQ(regex.MatchText(1).size(), 140000u);
}

}  // namespace
}  // namespace dq
