/*
 * Drives NewsPreview end to end against a loopback server that answers for every catalogue host,
 * checking which page is fetched for the current tab page and checked radio button, and what lands
 * in the news box. The fixture class routes the hosts, sets a count of one and offers choose and
 * run helpers, while the catalogue table pins each entry's scheme, host group, request path and
 * first headline. Further tests cover custom sources in GBK or UTF-8, feeds read when the source
 * pattern is empty, saved repairs that override a built-in entry until removed, and the one error
 * shown when a fetch brings nothing.
 */
#include "content/news_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "content/news_catalogue.h"
#include "content/news_test_pages.h"
#include "forms/control_names.h"
#include "storage/presets_temp_dir.h"
#include "storage/source_repairs.h"
#include "support/case_name.h"
#include "support/closed_port.h"
#include "support/fake_form.h"
#include "support/loopback_site.h"
#include "support/recording_messages.h"

namespace dq {
namespace {

using testing::CannedResponse;
using testing::FakeForm;
using testing::FeedFixture;
using testing::Gbk;
using testing::NewsFixture;
using testing::RecordingMessages;
using testing::TestServer;

// Added to the loopback site next to the catalogue hosts, so requests for custom sources and feeds
// reach the same test server.
constexpr std::string_view kCustomHost = "custom.example.cn";

// Every host the news preview may ask for goes to the loopback server, on both schemes.
class NewsPreviewTest : public ::testing::Test {
protected:
    // Routing every catalogue host lets any entry be answered by the test server; the count of one
    // limits each preview to one headline line unless a test raises it.
    NewsPreviewTest() {
        for (const NewsSource& source : NewsCatalogue()) site.route(std::string(source.host));
        state.newsCount = 1;
    }

    // Checks one radio button without unchecking any other, so two calls leave both checked; a
    // test that needs a single choice must uncheck the earlier one itself.
    void choose(int page, std::string_view control) {
        form.setCurrentIndex(controls::kNewsTabs, page);
        form.setChecked(control, true);
    }
    // Runs the preview on the shared form and returns the box text, so buttons and text set by
    // earlier steps carry over between calls.
    Text run() {
        NewsPreview(form, state, messages);
        return form.text(controls::kNewsBox);
    }

    // site has to be declared before server, since server is a reference bound to site.server
    // while members are initialised in declaration order.
    testing::LoopbackSite site{{std::string(kCustomHost)}};
    TestServer& server = site.server;
    FakeForm form;
    WorkbenchState state;
    RecordingMessages messages;
};

// Throws when no entry has this control name, so a misspelled control fails the test rather than
// matching nothing.
const NewsSource& Entry(std::string_view control) {
    const auto catalogue = NewsCatalogue();
    const auto it = std::find_if(catalogue.begin(), catalogue.end(),
                                 [&](const NewsSource& s) { return s.control == control; });
    if (it == catalogue.end()) throw std::runtime_error("no catalogue entry " + std::string(control));
    return *it;
}

// One row per catalogue entry; site is a letter shared by rows whose entries must resolve to the
// same host, which the first test checks.
struct Expected {
    int page;
    const char* control;
    bool secure;
    char site;
    const char* path;     // as requested
    const char* fixture;  // a page in the family of the entry's pattern
    const char* title;    // its first headline (UTF-8)
};

// The whole catalogue, page by page in the order the radio buttons are tested. The pharma
// page is GBK: its title comes out right only when the page is used as fetched.
const Expected kCatalogue[] = {
    {0, "单选框_综合", true, 'A', "/", "portal_home.html", "要闻一"},
    {0, "单选框_国内", false, 'B', "/guonei", "channel_guonei.html", "国内要闻一"},
    {0, "单选框_财经", true, 'B', "/finance", "channel_finance.html", "财经要闻一"},
    {0, "单选框_军事", false, 'B', "/mil", "channel_column.html", "频道要闻一"},
    {0, "单选框_娱乐", false, 'B', "/ent", "channel_column.html", "频道要闻一"},
    {0, "单选框_女人", false, 'B', "/lady", "channel_column.html", "频道要闻一"},
    {0, "单选框_体育", false, 'B', "/sports", "channel_sports.html", "体育要闻一"},
    {0, "单选框_科技", false, 'B', "/tech", "channel_tech.html", "科技要闻一"},
    {0, "单选框_国际", false, 'B', "/guoji", "channel_column.html", "频道要闻一"},
    {0, "单选框_房产", false, 'B', "/house", "channel_house.html", "房产要闻一"},
    {0, "单选框_医药", false, 'C', "/news/hyyw/news/index0.html", "pharma_news_gbk.html",
     "医药要闻一"},
    {0, "单选框_汽车", false, 'B', "/auto", "channel_auto.html", "汽车要闻一"},
    {0, "单选框_安全", false, 'D', "/news/index.html", "safety_news.html", "安全要闻一"},
    {0, "单选框_游戏", false, 'B', "/game", "channel_game.html", "游戏要闻一"},
    {0, "单选框_能源", false, 'E', "/energy/index.htm", "list_items.html", "列表要闻一"},
    {0, "单选框_食品", false, 'F', "/food/index.htm", "list_items.html", "列表要闻一"},
    {0, "单选框_教育", false, 'G', "/", "education.html", "教育要闻一"},
    {0, "单选框_旅游", false, 'F', "/travel/", "list_items.html", "列表要闻一"},
    {1, "单选框_知乎", true, 'H', "/n/mproPpoq6O", "hot_list.html", "热榜第一"},
    {1, "单选框_微博", true, 'H', "/n/KqndgxeLl9", "hot_list.html", "热榜第一"},
    {1, "单选框_微信", true, 'H', "/n/WnBe01o371", "hot_list.html", "热榜第一"},
    {1, "单选框_澎湃", true, 'H', "/n/wWmoO5Rd4E", "hot_list.html", "热榜第一"},
    {1, "单选框_哔哩", true, 'H', "/n/74KvxwokxM", "hot_list.html", "热榜第一"},
    {1, "单选框_网易", true, 'H', "/n/ENeYa4DeY4", "hot_list.html", "热榜第一"},
    {1, "单选框_36氪", true, 'H', "/n/Q1Vd5Ko85R", "hot_list.html", "热榜第一"},
    {1, "单选框_虎嗅", true, 'H', "/n/5VaobgvAj1", "hot_list.html", "热榜第一"},
    {1, "单选框_抖音", true, 'H', "/n/DpQvNABoNE", "hot_list.html", "热榜第一"},
    {1, "单选框_天涯", true, 'H', "/n/Jb0vmmlvB1", "hot_list.html", "热榜第一"},
    {1, "单选框_今日头条", true, 'H', "/n/20MdKa2ow1", "hot_list.html", "热榜第一"},
    {1, "单选框_豆瓣电影", true, 'H', "/n/mDOvnyBoEB", "hot_list.html", "热榜第一"},
    {1, "单选框_小红书", true, 'H', "/n/L4MdA5ldxD", "hot_list.html", "热榜第一"},
    {1, "单选框_汽车之家", true, 'H', "/n/YqoXQGXvOD", "hot_list.html", "热榜第一"},
    {1, "单选框_虎扑社区", true, 'H', "/n/G47o8weMmN", "hot_list.html", "热榜第一"},
    {1, "单选框_CSDN论坛", true, 'H', "/n/K7GdajgeQy", "hot_list.html", "热榜第一"},
    {1, "单选框_IT之家", true, 'H', "/n/74Kvx59dkx", "hot_list.html", "热榜第一"},
    {1, "单选框_吾爱破解", true, 'H', "/n/NKGoRAzel6", "hot_list.html", "热榜第一"},
    {2, "单选框_兴华", false, 'I', "/col/col48705/index.html", "city_government.html",
     "兴华通知一"},
    {2, "单选框_德阳", true, 'J', "/wssb", "deyang.html", "德阳新闻一"},
    {2, "单选框_石家庄", false, 'K', "/", "list_items.html", "列表要闻一"},
};

// First checks that the table lists the same page and control pairs in the same order as the
// catalogue, so a new or moved entry fails here; then, row by row, it serves the fixture on that
// host and path, runs the preview on a fresh form and checks the request's method, scheme, host
// and target and the one headline written.
TEST_F(NewsPreviewTest, EveryCatalogueEntryFetchesItsOwnPageAndReadsItsHeadlines) {
    std::vector<std::pair<int, std::string_view>> expectedOrder, catalogueOrder;
    for (const Expected& e : kCatalogue) expectedOrder.emplace_back(e.page, e.control);
    for (const NewsSource& s : NewsCatalogue()) catalogueOrder.emplace_back(s.tabPage, s.control);
    EXPECT_EQ(catalogueOrder, expectedOrder);

    std::map<char, std::string_view> siteHosts;
    for (const Expected& e : kCatalogue) {
        SCOPED_TRACE(e.control);
        const NewsSource& source = Entry(e.control);
        // emplace keeps the first host seen for a letter, and each later row with that letter is
        // compared against it, so rows sharing a letter must share a host.
        const auto [known, fresh] = siteHosts.emplace(e.site, source.host);
        EXPECT_EQ(known->second, source.host) << "one site, one host";

        server.on(std::string(source.host), e.path, CannedResponse::Ok(NewsFixture(e.fixture)));
        FakeForm entryForm;
        entryForm.setCurrentIndex(controls::kNewsTabs, e.page);
        entryForm.setChecked(e.control, true);
        // The shared state still has newsCount 1 from the constructor, so each box must hold
        // exactly one numbered line.
        NewsPreview(entryForm, state, messages);

        const auto request = server.lastRequest();
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.secure, e.secure);
        EXPECT_EQ(request.host(), source.host);
        EXPECT_EQ(request.target, e.path);
        EXPECT_EQ(entryForm.text(controls::kNewsBox), "1." + Gbk(e.title) + "\r\n");
    }
    EXPECT_TRUE(messages.shown.empty());

    // Distinct letters must map to distinct hosts: two letters sharing a host would make the set
    // smaller than the map.
    std::set<std::string_view> distinctHosts;
    for (const auto& [letter, host] : siteHosts) distinctHosts.insert(host);
    EXPECT_EQ(distinctHosts.size(), siteHosts.size()) << "every site has a host of its own";
    EXPECT_EQ(siteHosts['B'], "news.baidu.com");
    EXPECT_EQ(siteHosts['H'], "tophub.today");
}

// The domestic button is checked after the pharma one but comes earlier in the catalogue, and the
// preview takes it, so the choice follows catalogue order, not the order of checking.
TEST_F(NewsPreviewTest, TakesTheFirstCheckedRadioButtonOfThePageInCatalogueOrder) {
    server.on("/guonei", CannedResponse::Ok(NewsFixture("channel_guonei.html")));
    server.on("/news/hyyw/news/index0.html", CannedResponse::Ok(NewsFixture("pharma_news_gbk.html")));
    choose(0, controls::kNewsPharma);
    choose(0, controls::kNewsDomestic);
    EXPECT_EQ(run(), Gbk("1.国内要闻一\r\n"));
    EXPECT_EQ(server.lastRequest().target, "/guonei");
}

// Each case leaves the current page with no checked button of its own, either none at all or one
// from another page; no request goes out, no message is recorded and the old box text stays.
TEST_F(NewsPreviewTest, DoesNothingWithoutAChoiceOnTheCurrentPage) {
    struct Case {
        int page;
        std::string_view checkedElsewhere;
    };
    // A radio button checked on another page has no effect.
    for (const Case& c : {Case{2, ""}, Case{1, controls::kNewsGeneral},
                          Case{0, controls::kHot52Pojie}, Case{2, controls::kHotZhihu}}) {
        FakeForm pageForm;
        pageForm.setCurrentIndex(controls::kNewsTabs, c.page);
        if (!c.checkedElsewhere.empty()) pageForm.setChecked(c.checkedElsewhere, true);
        pageForm.setText(controls::kNewsBox, "old news\r\n");
        NewsPreview(pageForm, state, messages);
        EXPECT_EQ(pageForm.text(controls::kNewsBox), "old news\r\n") << c.page;
    }
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(messages.shown.empty());
}

// A 404 leaves the box empty instead of holding the old news, and its empty result counts as zero
// matches, giving the same single error as an unmatched page.
TEST_F(NewsPreviewTest, EmptiesTheBoxBeforeAFetchThatBringsNothing) {
    CannedResponse notFound;
    notFound.status = 404;
    notFound.reason = "Not Found";
    server.on("/guonei", notFound);
    choose(0, controls::kNewsDomestic);
    form.setText(controls::kNewsBox, "old news\r\n");
    EXPECT_EQ(run(), "");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, Gbk("匹配失败，请检检查正则语句是否有误，数量：0"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
}

// Each local entry reads its groups in its own order: the first writes empty link lines even with
// links on, the second writes links prefixed by https and its catalogue host.
TEST_F(NewsPreviewTest, LocalNewsReadTheirGroupsInTheirOwnOrder) {
    server.on("/col/col48705/index.html", CannedResponse::Ok(NewsFixture("city_government.html")));
    server.on("/wssb", CannedResponse::Ok(NewsFixture("deyang.html")));
    state.newsCount = 2;
    form.setChecked(controls::kLinksOn, true);

    choose(2, controls::kLocalXinghua);
    EXPECT_EQ(run(), Gbk("1.兴华通知一\r\n\r\n2.兴华通知二\r\n\r\n"));

    // The first button must be unchecked, since the preview takes the first checked button in
    // catalogue order and it comes before the second.
    form.setChecked(controls::kLocalXinghua, false);
    choose(2, controls::kLocalDeyang);
    const Text base = "https://" + Text(Entry(controls::kLocalDeyang).host);
    EXPECT_EQ(run(), Gbk("1.德阳新闻一\r\n") + base + "/wssb/2026/1.html\r\n" +
                         Gbk("2.德阳新闻二\r\n") + base + "/wssb/2026/2.html\r\n");
}

// Only the UTF-8 button converts the page; with the gb2312 button or none checked, the GBK page is
// matched as fetched and its title still comes out right.
TEST_F(NewsPreviewTest, CustomSourceIsConvertedOnlyWhenUtf8IsChosen) {
    server.on("/gbk", CannedResponse::Ok(NewsFixture("pharma_news_gbk.html")));
    server.on("/utf8", CannedResponse::Ok(NewsFixture("list_items.html")));
    struct Case {
        std::string_view encodingButton;
        const char* path;
        int pattern;
        const char* title;
    };
    for (const Case& c :
         {Case{controls::kSourceIsUtf8, "/utf8", 12, "列表要闻一"},
          Case{"单选框_gb2312", "/gbk", 8, "医药要闻一"}, Case{"", "/gbk", 8, "医药要闻一"}}) {
        FakeForm pageForm;
        pageForm.setCurrentIndex(controls::kNewsTabs, kCustomSourcePage);
        if (!c.encodingButton.empty()) pageForm.setChecked(c.encodingButton, true);
        // The custom address and pattern come from state, while the form only chooses the tab page
        // and the encoding.
        state.sourceUrl = "http://" + Text(kCustomHost) + c.path;
        state.sourcePattern = NewsPattern(c.pattern);
        NewsPreview(pageForm, state, messages);
        EXPECT_EQ(pageForm.text(controls::kNewsBox), "1." + Gbk(c.title) + "\r\n")
            << c.encodingButton;
        EXPECT_EQ(server.lastRequest().host(), kCustomHost);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A custom source with an empty pattern is read as a feed: its items come out numbered and laid
// out as scraped headlines, whatever the feed's shape and character set.
struct FeedPreview {
    const char* name;
    const char* fixture;
    const char* path;
    const char* box;  // UTF-8, links on, three lines
};

// Each case expects three lines with links. Items without a title come out as a bare number, an
// item without a link as an empty link line, and the relative-link case shows links resolved
// against the feed's own address rather than the link base box.
const FeedPreview kFeedPreviews[] = {
    {"RssWithCdata", "rss_cdata.xml", "/rss.xml",
     "1.要闻一：新站上线\r\nhttps://news.example.cn/a/1.html\r\n"
     "2.Tom & Jerry 回归\r\nhttps://news.example.cn/a/2.html\r\n"
     "3.只有永久链接\r\nhttps://news.example.cn/a/3.html\r\n"},
    {"AtomWithSeveralLinks", "atom_html.xml", "/feed.atom",
     "1.头条 & 快讯\r\nhttp://custom.example.cn/posts/1\r\n"
     "2.第二条 加粗\r\nhttps://atom.example.cn/posts/2\r\n"
     "3.a < b 的纯文本\r\nhttps://elsewhere.example.cn/3\r\n"},
    {"JsonFeed", "json_feed_1_1.json", "/feed.json",
     "1.JSON 第一条\r\nhttps://json.example.cn/1\r\n"
     "2.外链 第二条\r\nhttps://other.example.cn/2\r\n"
     "3.\r\nhttp://custom.example.cn/3.html\r\n"},
    {"GbkRss", "rss_gbk.xml", "/gbk.xml",
     "1.国标编码要闻一\r\nhttp://gbk.example.cn/1\r\n"
     "2.第二条：医药\r\nhttp://gbk.example.cn/2\r\n"
     "3.\r\n\r\n"},
    {"RelativeLinks", "rss_relative_link.xml", "/feeds/rss.xml",
     "1.根路径\r\nhttp://custom.example.cn/news/1.html\r\n"
     "2.同目录\r\nhttp://custom.example.cn/feeds/2.html\r\n"
     "3.上一级\r\nhttp://custom.example.cn/up/3.html\r\n"},
};

class FeedNewsPreview : public NewsPreviewTest,
                        public ::testing::WithParamInterface<FeedPreview> {};

// The link base box is filled on purpose: no expected link starts with it, which shows feed links
// are not prefixed.
TEST_P(FeedNewsPreview, LaysOutTheItemsAsScrapedHeadlines) {
    const FeedPreview& c = GetParam();
    server.on(c.path, CannedResponse::Ok(FeedFixture(c.fixture)));
    form.setCurrentIndex(controls::kNewsTabs, kCustomSourcePage);
    form.setChecked(controls::kSourceIsUtf8, true);  // a feed names its own character set
    form.setChecked(controls::kLinksOn, true);
    form.setText(controls::kLinkBase, "http://base.example.cn");  // feed links are whole already
    state.sourceUrl = "http://" + Text(kCustomHost) + c.path;
    state.sourcePattern = "";
    state.newsCount = 3;
    // The expectation is written in UTF-8 and converted, since the box holds ANSI text.
    EXPECT_EQ(run(), Gbk(c.box));
    EXPECT_EQ(server.lastRequest().target, c.path);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Feeds, FeedNewsPreview, ::testing::ValuesIn(kFeedPreviews),
                         testing::CaseName<FeedPreview>);

// What an empty page gives: the box emptied and the match failure, for a page that is no feed,
// a feed without items, a malformed one and one whose entities would expand without bound.
TEST_F(NewsPreviewTest, AFeedSourceWhosePageGivesNoItemsFailsAsAnEmptyPageDoes) {
    server.on("/html", CannedResponse::Ok(NewsFixture("list_items.html")));
    server.on("/empty", CannedResponse::Ok(FeedFixture("rss_empty_channel.xml")));
    server.on("/malformed", CannedResponse::Ok(FeedFixture("rss_malformed.xml")));
    server.on("/laughs", CannedResponse::Ok(FeedFixture("rss_billion_laughs.xml")));
    form.setCurrentIndex(controls::kNewsTabs, kCustomSourcePage);
    state.sourcePattern = "";
    // /missing has no route on the server; messages are cleared and the box refilled each round,
    // so every path must on its own empty the box and record exactly one failure.
    for (const char* path : {"/html", "/empty", "/malformed", "/laughs", "/missing"}) {
        SCOPED_TRACE(path);
        messages.shown.clear();
        form.setText(controls::kNewsBox, "old news\r\n");
        state.sourceUrl = "http://" + Text(kCustomHost) + path;
        EXPECT_EQ(run(), "");
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, Gbk("匹配失败，请检检查正则语句是否有误，数量：0"));
    }
}

// Without links only the numbered titles; beyond the last item, lines without a title.
TEST_F(NewsPreviewTest, AFeedGivesAsManyLinesAsTheCountAsks) {
    server.on("/rss.xml", CannedResponse::Ok(FeedFixture("rss_gbk.xml")));
    form.setCurrentIndex(controls::kNewsTabs, kCustomSourcePage);
    state.sourceUrl = "http://" + Text(kCustomHost) + "/rss.xml";
    state.newsCount = 4;
    EXPECT_EQ(run(), Gbk("1.国标编码要闻一\r\n2.第二条：医药\r\n3.\r\n4.\r\n"));
}

// A repair of a built-in source is what the news preview fetches and reads, by pattern or as a
// feed, until "恢复内置" removes it and the catalogue entry is back.
TEST_F(NewsPreviewTest, ARepairedBuiltInSourceIsReadAsRepairedUntilTheBuiltInEntryIsBack) {
    // The repair is saved under the run directory held in state, which is where the preview has to
    // look for it.
    testing::TempDir dir;
    state.runDirectory = dir.path();
    const Text custom = "http://" + Text(kCustomHost);
    server.on(kCustomHost.data(), "/moved", CannedResponse::Ok(NewsFixture("list_items.html")));
    server.on(kCustomHost.data(), "/rss.xml", CannedResponse::Ok(FeedFixture("rss_cdata.xml")));
    server.on(std::string(Entry(controls::kNewsGeneral).host), "/",
              CannedResponse::Ok(NewsFixture("portal_home.html")));
    choose(0, controls::kNewsGeneral);

    // The repaired source reads the list fixture by pattern, so the box shows its headline and the
    // request goes to /moved on the custom host instead of the entry's own.
    ASSERT_EQ(SaveSourceRepair(dir.path(), controls::kNewsGeneral,
                               {custom + "/moved", NewsPattern(12), true, 1, 2}),
              "");
    EXPECT_EQ(run(), Gbk("1.列表要闻一\r\n"));
    EXPECT_EQ(server.lastRequest().target, "/moved");

    // Saving again replaces the repair, and its empty pattern makes the preview read the address
    // as a feed.
    ASSERT_EQ(
        SaveSourceRepair(dir.path(), controls::kNewsGeneral, {custom + "/rss.xml", "", true, 1, 2}),
        "");
    EXPECT_EQ(run(), Gbk("1.要闻一：新站上线\r\n"));

    // Once the repair is removed, the catalogue entry's own host is fetched again and its portal
    // headline returns.
    ASSERT_EQ(RemoveSourceRepair(dir.path(), controls::kNewsGeneral), "");
    EXPECT_EQ(run(), Gbk("1.要闻一\r\n"));
    EXPECT_EQ(server.lastRequest().host(), Entry(controls::kNewsGeneral).host);
    EXPECT_TRUE(messages.shown.empty());
}

// A repair whose address cannot be reached fails as a built-in source whose site is down.
TEST_F(NewsPreviewTest, ARepairThatCannotBeReachedFailsAsASiteThatIsDown) {
    // ClosedLoopbackPort gives a port with nothing listening, so both repairs fail to connect: one
    // is read by pattern, the other as a feed, and both must end as a downed site does, box
    // emptied and one match failure recorded.
    testing::TempDir dir;
    state.runDirectory = dir.path();
    const std::string closed = "http://127.0.0.1:" + std::to_string(testing::ClosedLoopbackPort());
    ASSERT_EQ(SaveSourceRepair(dir.path(), controls::kNewsDomestic,
                               {closed + "/guonei", NewsPattern(2), true, 1, 2}),
              "");
    ASSERT_EQ(
        SaveSourceRepair(dir.path(), controls::kNewsFinance, {closed + "/rss.xml", "", true, 1, 2}),
        "");
    for (std::string_view control : {controls::kNewsDomestic, controls::kNewsFinance}) {
        SCOPED_TRACE(control);
        FakeForm pageForm;
        pageForm.setCurrentIndex(controls::kNewsTabs, 0);
        pageForm.setChecked(control, true);
        pageForm.setText(controls::kNewsBox, "old news\r\n");
        messages.shown.clear();
        NewsPreview(pageForm, state, messages);
        EXPECT_EQ(pageForm.text(controls::kNewsBox), "");
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, Gbk("匹配失败，请检检查正则语句是否有误，数量：0"));
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
    }
    // The test server saw no request, so the preview used only the repaired addresses and never
    // went back to the catalogue hosts.
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace dq
