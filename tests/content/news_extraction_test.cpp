/*
 * Pins down how ExtractNews turns regex matches on a page into numbered lines appended to the news
 * box, and checks its helpers StripDotSegments and TidyLink. Each test builds an Extraction, which
 * sets the tab page and the wanted count, may turn links on, then runs ExtractNews with a pattern
 * and a page and reads the box back. The cases cover the count limit, padding past the last match,
 * the link base for each tab page, group order, and the two error messages recorded through
 * RecordingMessages.
 */
#include "content/news_extraction.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/news_catalogue.h"
#include "content/news_test_pages.h"
#include "forms/control_names.h"
#include "support/fake_form.h"
#include "support/recording_messages.h"

namespace dq {
namespace {

using testing::FakeForm;
using testing::Gbk;
using testing::NewsFixture;
using testing::RecordingMessages;

// Anchors with the link in group 1 and the title in group 2; [\s\S] lets a link span lines.
const Text kAnchorPattern = Gbk(R"(<a href=#引号([\s\S]*?)#引号>(.*?)</a>)");

// Holds the fake form, workbench state and message recorder that ExtractNews reads and writes, so
// each test starts from a fresh set; the constructor sets the tab page and count before links or
// run are called.
struct Extraction {
    FakeForm form;
    WorkbenchState state;
    RecordingMessages messages;

    Extraction(int tabPage, int newsCount) {
        form.setCurrentIndex(controls::kNewsTabs, tabPage);
        state.newsCount = newsCount;
    }
    // shortOn defaults to false, so a test that only turns links on leaves the short-link box
    // unchecked; both boxes are set on every call, so a later call overrides an earlier one.
    void links(bool on, bool shortOn = false) {
        form.setChecked(controls::kLinksOn, on);
        form.setChecked(controls::kShortLinksOn, shortOn);
    }
    // Returns the whole box text, so what a test compares includes anything the box held before;
    // with the default empty NewsGroups the anchor pattern's cases show the title read from group
    // 2 and the link from group 1.
    Text run(const Text& pattern, const Text& page, NewsGroups groups = {}) {
        ExtractNews(form, state, messages, pattern, page, groups);
        return form.text(controls::kNewsBox);
    }
};

// The fixture is stored as UTF-8 and converted to the ANSI form that ExtractNews matches against.
Text PortalPage() { return Utf8ToAnsi(NewsFixture("portal_home.html")); }

// The portal page has more than five matches and only the first five are written; the second title
// shows StripDotSegments at work, a dotted version number losing its stretch between two dots.
TEST(ExtractNews, WritesTheFirstNOfMoreMatchesInPageOrderWithDotStretchesRemoved) {
    Extraction x(0, 5);
    EXPECT_EQ(x.run(NewsPattern(1), PortalPage()),
              Gbk("1.要闻一\r\n2.版本21发布\r\n3.要闻三\r\n4.要闻四\r\n5.要闻五\r\n"));
    EXPECT_TRUE(x.messages.shown.empty());
}

TEST(ExtractNews, AHandEditedCountStopsAtOneHundredLines) {
    Extraction x(0, 2147483647);
    const Text page = Utf8ToAnsi(NewsFixture("list_items.html"));
    Text expected = Gbk("1.列表要闻一\r\n2.列表要闻二\r\n3.列表要闻三\r\n");
    for (int k = 4; k <= 100; ++k) expected += std::to_string(k) + ".\r\n";
    EXPECT_EQ(x.run(NewsPattern(12), page), expected);
}

// With links on and a count of 8 against three matches, each number past the last match still gets
// written, followed by an empty link line, giving the CR LF pairs from 4 to 8.
TEST(ExtractNews, KeepsCountingPastTheLastMatchWithEmptyTitlesAndLinks) {
    Extraction x(0, 8);
    x.links(true);
    const Text page = Utf8ToAnsi(NewsFixture("list_items.html"));
    EXPECT_EQ(x.run(NewsPattern(12), page),
              Gbk("1.列表要闻一\r\nhttp://www.example.cn/list/1.htm\r\n"
                  "2.列表要闻二\r\nhttp://www.example.cn/list/2.htm\r\n"
                  "3.列表要闻三\r\nhttp://www.example.cn/list/3.htm\r\n"
                  "4.\r\n\r\n5.\r\n\r\n6.\r\n\r\n7.\r\n\r\n8.\r\n\r\n"));
    EXPECT_TRUE(x.messages.shown.empty());
}

// A zero count writes nothing and shows no message even though the page has matches, so the
// earlier box text stays as it was.
TEST(ExtractNews, AppendsNothingAndSaysNothingWhenTheCountIsZero) {
    Extraction x(0, 0);
    x.form.setText(controls::kNewsBox, "kept");
    EXPECT_EQ(x.run(NewsPattern(1), PortalPage()), "kept");
    EXPECT_TRUE(x.messages.shown.empty());
}

// The box is not cleared first; the new line goes after its existing text.
TEST(ExtractNews, AppendsToWhatTheBoxAlreadyHolds) {
    Extraction x(0, 1);
    x.form.setText(controls::kNewsBox, "old\r\n");
    EXPECT_EQ(x.run(NewsPattern(1), PortalPage()), Gbk("old\r\n1.要闻一\r\n"));
}

TEST(ExtractNews, WritesLinkLinesOnlyWhenLinksAreOn) {
    const Text withoutLinks = Gbk("1.要闻一\r\n2.版本21发布\r\n");
    const Text withLinks = Gbk("1.要闻一\r\nhttps://www.example.cn/gn/1.shtml\r\n"
                               "2.版本21发布\r\nhttps://www.example.cn/gn/2.shtml\r\n");
    struct Case {
        bool links;
        bool shortLinks;
        Text expected;
    };
    // Short links on their own change nothing; with no short-link interface selected the
    // links stay as they are.
    for (const Case& c : {Case{false, false, withoutLinks}, Case{false, true, withoutLinks},
                          Case{true, false, withLinks}, Case{true, true, withLinks}}) {
        Extraction x(0, 2);
        x.links(c.links, c.shortLinks);
        EXPECT_EQ(x.run(NewsPattern(1), PortalPage()), c.expected)
            << "links " << c.links << " short " << c.shortLinks;
    }
}

// The base depends on the tab page: pages 0 and 1 add none, page 2 adds DeyangLinkBase only when
// that radio button is checked, and page 3 joins the link base box text to the link as it is, so a
// trailing slash and a leading one give a double slash; an empty base on page 3 leaves the link
// unchanged.
TEST(ExtractNews, PutsTheLinkBaseOfThePageInFrontOfEveryLink) {
    const Text page = "<a href=\"/a/1.html\">one</a>";
    struct Case {
        int tabPage;
        bool deyang;
        Text joinBase;
        Text expectedLink;
    };
    const Case cases[] = {
        {0, true, "http://join.example/", "/a/1.html"},
        {1, true, "http://join.example/", "/a/1.html"},
        {2, true, "http://join.example/", DeyangLinkBase() + "/a/1.html"},
        {2, false, "http://join.example/", "/a/1.html"},
        {3, true, "http://join.example/", "http://join.example//a/1.html"},
        {3, false, "", "/a/1.html"},
    };
    for (const Case& c : cases) {
        Extraction x(c.tabPage, 1);
        x.links(true);
        x.form.setChecked(controls::kLocalDeyang, c.deyang);
        x.form.setText(controls::kLinkBase, c.joinBase);
        EXPECT_EQ(x.run(kAnchorPattern, page), "1.one\r\n" + c.expectedLink + "\r\n")
            << "page " << c.tabPage << " deyang " << c.deyang;
    }
}

// Ties DeyangLinkBase to the catalogue, so changing that entry's host changes the base with it;
// the base is https plus the host, with no trailing slash.
TEST(ExtractNews, DeyangBaseIsSchemeAndHostOfItsCatalogueEntry) {
    const auto catalogue = NewsCatalogue();
    const auto deyang = std::find_if(catalogue.begin(), catalogue.end(), [](const NewsSource& s) {
        return s.control == controls::kLocalDeyang;
    });
    ASSERT_NE(deyang, catalogue.end());
    EXPECT_EQ(DeyangLinkBase(), "https://" + Text(deyang->host));
}

// The first link starts with CR LF, the second ends with LF and the third with CR LF;
// kAnchorPattern lets the link group take in these breaks, and each link comes out bare.
TEST(ExtractNews, LinksLoseLineBreaksAtTheirEnds) {
    Extraction x(0, 3);
    x.links(true);
    const Text page = "<a href=\"\r\n/news/1.html\">one</a>\r\n"
                      "<a href=\"/news/2.html\n\">two</a>\r\n"
                      "<a href=\"/news/3.html\r\n\">three</a>";
    EXPECT_EQ(x.run(kAnchorPattern, page),
              "1.one\r\n/news/1.html\r\n2.two\r\n/news/2.html\r\n3.three\r\n/news/3.html\r\n");
}

// The unbalanced parenthesis keeps the pattern from compiling; exactly one error message is
// recorded and the box, empty before, stays empty.
TEST(ExtractNews, ReportsAPatternThatDoesNotCompileAndLeavesTheBox) {
    Extraction x(0, 5);
    EXPECT_EQ(x.run("<a href=(.*?", PortalPage()), "");
    ASSERT_EQ(x.messages.shown.size(), 1u);
    EXPECT_EQ(x.messages.shown[0].text, Gbk("正则创建失败，请检查正则表达式语句是否有误！"));
    EXPECT_EQ(x.messages.shown[0].icon, MessageIcon::Error);
}

// An empty page and a page without anchors both count as zero matches and record one error message
// each, with the box left empty.
TEST(ExtractNews, ReportsAPageWithoutMatches) {
    for (const Text& page : {Text{}, Text("<html>no headlines</html>")}) {
        Extraction x(0, 5);
        EXPECT_EQ(x.run(NewsPattern(1), page), "");
        ASSERT_EQ(x.messages.shown.size(), 1u);
        EXPECT_EQ(x.messages.shown[0].text, Gbk("匹配失败，请检检查正则语句是否有误，数量：0"));
        EXPECT_EQ(x.messages.shown[0].icon, MessageIcon::Error);
    }
}

// With groups {0, 1} the link lines stay empty though links are on; with {2, 1} the page gives
// both title and link, and the link keeps its relative form because tab page 0 adds no base.
TEST(ExtractNews, ReadsTheGroupsInTheOrderGiven) {
    Extraction titleOnly(0, 2);
    titleOnly.links(true);
    EXPECT_EQ(titleOnly.run(NewsPattern(14),
                            Utf8ToAnsi(NewsFixture("city_government.html")), {0, 1}),
              Gbk("1.兴华通知一\r\n\r\n2.兴华通知二\r\n\r\n"));

    Extraction titleFirst(0, 1);
    titleFirst.links(true);
    EXPECT_EQ(titleFirst.run(NewsPattern(15), Utf8ToAnsi(NewsFixture("deyang.html")), {2, 1}),
              Gbk("1.德阳新闻一\r\n/wssb/2026/1.html\r\n"));
}

// Everything from one dot up to and including the next is removed, pair by pair: a.b.c.d loses .b.
// to give ac.d, the single dot in 3.5 has no partner and stays, and a...b loses its first two dots
// to leave a.b.
TEST(StripDotSegments, RemovesEachStretchFromOneDotToTheNext) {
    const std::pair<Text, Text> cases[] = {
        {"a.b.c.d", "ac.d"},
        {"3.5", "3.5"},
        {Gbk("版本2.0.1发布"), Gbk("版本21发布")},
        {"a...b", "a.b"},
        {"", ""},
        {"no dots", "no dots"},
        {Gbk("第1.2.3.4.5条"), Gbk("第135条")},
    };
    for (const auto& [title, expected] : cases) {
        EXPECT_EQ(StripDotSegments(title), expected) << title;
    }
}

TEST(TidyLink, DropsLineBreaksAtTheEnds) {
    const std::pair<Text, Text> cases[] = {
        {"\r\n/news/1.html", "/news/1.html"},
        {"/news/1.html\r\n", "/news/1.html"},
        {"/news/1.html\n", "/news/1.html"},
        {"\r/news/1.html", "/news/1.html"},
        // Only the first CR LF goes whole; of a second one only the CR at the start.
        {"\r\n\r\n/news/1.html", "\n/news/1.html"},
        {"http://a.example/x?y=1", "http://a.example/x?y=1"},
        {"", ""},
    };
    for (const auto& [link, expected] : cases) {
        EXPECT_EQ(TidyLink(link), expected) << link;
    }
}

}  // namespace
}  // namespace dq
