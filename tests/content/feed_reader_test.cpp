/*
 * Checks ReadFeed, which takes a document, the feed's address in the ANSI encoding and the most
 * items to read out. It gives std::nullopt for anything that is not a readable feed, and otherwise
 * a Feed whose itemCount counts all the items it found while items holds at most the number asked
 * for. Titles and links come back in the ANSI encoding, so the tests convert them to UTF-8 before
 * comparing. Parameterized tables cover RSS, Atom and JSON Feed shapes, declared character sets,
 * entity handling and documents that are no feed, with separate tests for deep nesting and the
 * item limit.
 */
#include "content/feed_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/news_test_pages.h"
#include "support/case_name.h"
#include "text/encoding.h"

namespace dq {
namespace {

using testing::FeedFixture;
using testing::Gbk;

// One fixture file, the address it is read as from, and what it must yield with a limit of 3
// items.
struct FeedCase {
    const char* name;
    const char* fixture;
    const char* address;
    int itemCount;                                           // -1: no feed
    std::vector<std::pair<const char*, const char*>> items;  // title and link, UTF-8
};

// Real-world shapes: what each one must give, the first three items at most.
const FeedCase kFeeds[] = {
    {"RssCdataTitlesHtmlAndForeignElements",
     "rss_cdata.xml",
     "https://news.example.cn/rss.xml",
     3,
     {{"要闻一：新站上线", "https://news.example.cn/a/1.html"},
      {"Tom & Jerry 回归", "https://news.example.cn/a/2.html"},
      {"只有永久链接", "https://news.example.cn/a/3.html"}}},
    {"AtomHtmlTitlesAndSeveralLinks",
     "atom_html.xml",
     "https://atom.example.cn/feed.atom",
     3,
     {{"头条 & 快讯", "https://atom.example.cn/posts/1"},
      {"第二条 加粗", "https://atom.example.cn/posts/2"},
      {"a < b 的纯文本", "https://elsewhere.example.cn/3"}}},
    {"JsonFeed11",
     "json_feed_1_1.json",
     "https://json.example.cn/feed.json",
     4,
     {{"JSON 第一条", "https://json.example.cn/1"},
      {"外链 第二条", "https://other.example.cn/2"},
      {"", "https://json.example.cn/3.html"}}},
    {"GbkDeclaredRss",
     "rss_gbk.xml",
     "http://gbk.example.cn/rss",
     2,
     {{"国标编码要闻一", "http://gbk.example.cn/1"}, {"第二条：医药", "http://gbk.example.cn/2"}}},
    {"Gb18030DeclaredRss",
     "rss_gb18030.xml",
     "http://gbk.example.cn/rss",
     1,
     {{"一八零三零要闻", "http://gbk.example.cn/gb18030"}}},
    {"RelativeLinksResolvedAgainstTheFeed",
     "rss_relative_link.xml",
     "http://rel.example.cn/feeds/rss.xml",
     3,
     {{"根路径", "http://rel.example.cn/news/1.html"},
      {"同目录", "http://rel.example.cn/feeds/2.html"},
      {"上一级", "http://rel.example.cn/up/3.html"}}},
    {"EmptyChannel", "rss_empty_channel.xml", "https://news.example.cn/rss.xml", 0, {}},
    {"InternalEntitiesExpandedExternalOnesNot",
     "rss_doctype_entities.xml",
     "https://news.example.cn/rss.xml",
     1,
     {{"晨笔要闻一", "https://news.example.cn/e/1"}}},
    {"BillionLaughsStopAtTheExpansionLimit",
     "rss_billion_laughs.xml",
     "https://news.example.cn/rss.xml",
     -1,
     {}},
    {"MalformedXml", "rss_malformed.xml", "https://news.example.cn/rss.xml", -1, {}},
};

class FeedShapes : public ::testing::TestWithParam<FeedCase> {};

TEST_P(FeedShapes, GiveTheirItemsAsPlainTitlesAndWholeLinks) {
    const FeedCase& c = GetParam();
    // The address goes through Gbk because ReadFeed takes its address in the ANSI encoding; the
    // limit is 3, matching the at-most-three items in each table entry.
    const std::optional<Feed> feed = ReadFeed(FeedFixture(c.fixture), Gbk(c.address), 3);
    if (c.itemCount < 0) {
        EXPECT_FALSE(feed.has_value());
        return;
    }
    ASSERT_TRUE(feed.has_value());
    // itemCount may exceed items.size(): JsonFeed11 counts 4 items but lists only 3.
    EXPECT_EQ(feed->itemCount, static_cast<std::size_t>(c.itemCount));
    std::vector<std::pair<std::string, std::string>> got, expected;
    // Converted back to UTF-8 so that they compare against the table's literals; a third JSON item
    // is expected with an empty title but a whole link.
    for (const FeedItem& item : feed->items)
        got.emplace_back(AnsiToUtf8(item.title), AnsiToUtf8(item.link));
    for (const auto& [title, link] : c.items) expected.emplace_back(title, link);
    EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(Feeds, FeedShapes, ::testing::ValuesIn(kFeeds),
                         testing::CaseName<FeedCase>);

struct NotAFeed {
    const char* name;
    std::string document;
};

// Documents that must all give no feed: HTML, XML with another root element, JSON whose version is
// no feed version, JSON cut off partway, an empty document and an unknown declared character set.
const NotAFeed kNotFeeds[] = {
    {"HtmlPage", "<!DOCTYPE html><html><body><p>新闻</p></body></html>"},
    {"OtherXml", "<?xml version=\"1.0\"?><urlset><url><loc>https://a.cn/</loc></url></urlset>"},
    {"JsonThatIsNoFeed", R"({"version": "2.0", "items": [{"title": "x"}]})"},
    {"JsonBrokenOff", R"({"version": "https://jsonfeed.org/version/1.1", "items": [{"title": )"},
    {"Empty", ""},
    {"UnknownCharacterSet",
     "<?xml version=\"1.0\" encoding=\"x-no-such-set\"?><rss><channel/></rss>"},
};

class NotFeeds : public ::testing::TestWithParam<NotAFeed> {};

TEST_P(NotFeeds, AreNoFeed) {
    // The address and limit do not matter here; only the missing result is checked.
    EXPECT_FALSE(ReadFeed(GetParam().document, "https://a.cn/", 3).has_value());
}

INSTANTIATE_TEST_SUITE_P(Feeds, NotFeeds, ::testing::ValuesIn(kNotFeeds),
                         testing::CaseName<NotAFeed>);

// A JSON Feed item that carries a value nested 100,000 deep: the nesting is skipped while
// parsing, the item still counts and keeps its title.
TEST(JsonFeed, NestingWithoutEndBuildsNothingAndTheItemStays) {
    // 100,000 opening brackets followed by as many closing ones, a balanced array nested 100,000
    // deep inside an item's unrelated field.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string document =
        R"({"version": "https://jsonfeed.org/version/1", "items": [{"title": "深", "x": )" + deep +
        R"(, "url": "https://a.cn/1"}]})";
    const std::optional<Feed> feed = ReadFeed(document, "https://a.cn/", 3);
    ASSERT_TRUE(feed.has_value());
    ASSERT_EQ(feed->items.size(), 1u);
    EXPECT_EQ(feed->items[0].title, Gbk("深"));
    // The link after the deep value is still read, so parsing resumed correctly once the nesting
    // closed.
    EXPECT_EQ(feed->items[0].link, "https://a.cn/1");
}

// Items beyond those asked for are counted, not read.
TEST(FeedReading, ReadsOutOnlyTheItemsWantedAndCountsTheRest) {
    const std::optional<Feed> feed =
        ReadFeed(FeedFixture("json_feed_1_1.json"), "https://a.cn/", 1);
    ASSERT_TRUE(feed.has_value());
    EXPECT_EQ(feed->itemCount, 4u);
    EXPECT_EQ(feed->items.size(), 1u);
}

}  // namespace
}  // namespace dq
