// Short links inside the news extraction: every link of a preview through the selected
// interface, one time-out per preview against a service that never answers, and one-click
// generation writing the short links into wx.txt.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "briefing/briefing.h"
#include "code_hosting_site.h"
#include "content/news_catalogue.h"
#include "content/news_preview.h"
#include "content/weather.h"
#include "forms/control_names.h"
#include "shortlink/short_link.h"
#include "support/case_name.h"
#include "support/fake_form.h"
#include "support/recording_messages.h"
#include "text/encoding.h"
#include "web/fetch_limits.h"

namespace dq {
namespace {

namespace fs = std::filesystem;
using testing::CannedResponse;
using testing::CodeHostingSite;
using testing::FakeForm;
using testing::RecordingMessages;

// The first catalogue entry is the portal whose host the fixture routes to the loopback site and
// answers for.
const NewsSource& PortalEntry() { return NewsCatalogue().front(); }

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps CR LF as written. If opening fails, EXPECT_TRUE records the failure and an
    // empty string is returned.
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A portal page (UTF-8) with twelve headlines linking to /gn/1.shtml ... /gn/12.shtml.
std::string TwelveHeadlines() {
    // The charset meta tag makes the page read as UTF-8.
    std::string page = "<html><head><meta charset=\"utf-8\"></head><body><div class=\"list\">\n";
    for (int i = 1; i <= 12; ++i) {
        page += "<p class=\"listp\"><a href=\"https://www.example.cn/gn/" + std::to_string(i) +
                ".shtml\" target=\"_blank\">要闻" + std::to_string(i) + "</a></p>\n";
    }
    return page + "</div></body></html>\n";
}

// The service's request target for a link: the GET row's address path and filled-in template.
std::string TargetFor(const std::string& link) { return "/api?url=" + PercentEncode(link); }

// Sets up a news preview that shortens links. The portal host is routed to the loopback site, the
// first news tab is selected, the three options are ticked, and one GET interface row is added and
// selected. For example, link .../gn/1.shtml is requested as "/api?url=" followed by its
// percent-encoded bytes.
class ShortLinksInNews : public ::testing::Test {
protected:
    ShortLinksInNews() {
        hosting.site.route(std::string(PortalEntry().host));
        form.setCurrentIndex(controls::kNewsTabs, 0);
        form.setChecked("单选框_综合", true);
        form.setChecked("选择框_开启网址", true);
        form.setChecked("选择框_开启短链", true);
        form.addRow(controls::kInterfaceList,
                    {"1", "s", "GET", "", "", "url=$Url$", "https://dwz.example/api?"});
        form.setSelectedRow(controls::kInterfaceList, 0);
    }

    int serviceRequests() const {
        int count = 0;
        // Only requests to the short-link host are counted. Portal and weather requests go to the
        // same server and are left out.
        for (const auto& request : hosting.site.server.requests()) count += request.host() == "dwz.example";
        return count;
    }

    // The link lines of 编辑框_新闻: every second line.
    std::vector<Text> linkLines() const {
        std::vector<Text> links;
        // Lines alternate headline and link, so the links sit at the odd indexes starting at 1.
        const std::vector<Text> lines = text::Split(form.text(controls::kNewsBox), "\r\n");
        for (std::size_t i = 1; i < lines.size(); i += 2) links.push_back(lines[i]);
        return links;
    }

    CodeHostingSite hosting;
    FakeForm form;
    WorkbenchState state;
    RecordingMessages messages;
};

TEST_F(ShortLinksInNews, EveryLinkOfThePreviewIsShortened) {
    hosting.site.server.on(std::string(PortalEntry().host), "/", CannedResponse::Ok(TwelveHeadlines()));
    for (int i = 1; i <= 12; ++i)
        hosting.answer(TargetFor("https://www.example.cn/gn/" + std::to_string(i) + ".shtml"),
                       "{\"shorturl\":\"https://t.cn/" + std::to_string(i) + "\"}");
    // newsCount of 12 takes every headline of the page, so all twelve links go through the
    // service.
    state.newsCount = 12;
    NewsPreview(form, state, messages);
    std::vector<Text> expected;
    for (int i = 1; i <= 12; ++i) expected.push_back("https://t.cn/" + std::to_string(i));
    // Each answer uses the lower-case "shorturl" key, and each line gets the short link minted for
    // its own link.
    EXPECT_EQ(linkLines(), expected);
}

CannedResponse StalledAnswer() {
    CannedResponse answer = CannedResponse::Ok("{\"shortUrl\":\"https://t.cn/stalled\"}", "application/json");
    // The headers and part of the body arrive, then nothing more, so only the request time-out
    // ends it.
    answer.delivery = CannedResponse::Delivery::StallMidBody;
    return answer;
}

struct DeadServiceCase {
    const char* name;
    CannedResponse answer;
    int expectedRequests;
};

class DeadService : public ShortLinksInNews,
                    public ::testing::WithParamInterface<DeadServiceCase> {};

TEST_P(DeadService, SilenceCostsOneRequestPerPreview) {
    // The time-out is lowered to one second, so the silent services end quickly. The lowered limit
    // holds while scoped exists.
    web::FetchLimits limits = web::CurrentFetchLimits();
    limits.requestTimeout = std::chrono::seconds(1);
    web::testing::ScopedFetchLimits scoped(limits);
    hosting.site.server.on(std::string(PortalEntry().host), "/", CannedResponse::Ok(TwelveHeadlines()));
    for (int i = 1; i <= 12; ++i)
        hosting.site.server.on("dwz.example",
                               TargetFor("https://www.example.cn/gn/" + std::to_string(i) + ".shtml"),
                               GetParam().answer);
    state.newsCount = 12;
    NewsPreview(form, state, messages);
    // A time-out stops the service from being asked again for the rest of the preview, so the
    // count is 1. A connection closed at once fails without waiting, and every link is still
    // tried.
    EXPECT_EQ(serviceRequests(), GetParam().expectedRequests);
    // A link whose shortening failed leaves its link line empty rather than showing the long link.
    EXPECT_EQ(linkLines(), std::vector<Text>(12, Text()));
}

INSTANTIATE_TEST_SUITE_P(
    ShortLink, DeadService,
    ::testing::Values(
        // Accepts the connection, never answers: after the first time-out nobody is asked.
        DeadServiceCase{"NeverAnswers", CannedResponse::Silence(), 1},
        // Sends its headers and half its answer, then nothing: a time-out all the same.
        DeadServiceCase{"StallsAfterItsHeaders", StalledAnswer(), 1},
        // Closes at once without an answer: fails fast, so every link is tried.
        DeadServiceCase{"HangsUpAtOnce", CannedResponse::Verbatim(""), 12}),
    testing::CaseName<DeadServiceCase>);

// One click generates the briefing from fixture pages for weather and portal, with five links
// shortened. wx.txt must equal the golden file byte for byte.
TEST_F(ShortLinksInNews, OneClickWritesTheShortLinksIntoWxTxt) {
    hosting.site.route(std::string(kWeatherSiteHost));
    hosting.site.server.on(std::string(kWeatherSiteHost), "/shijiazhuang/",
                           CannedResponse::Ok(ReadFile(fs::path(DQ_BRIEFING_FIXTURES) / "shijiazhuang.html")));
    hosting.site.server.on(std::string(PortalEntry().host), "/",
                           CannedResponse::Ok(ReadFile(fs::path(DQ_NEWS_FIXTURES) / "portal_home.html")));
    for (int i = 1; i <= 5; ++i)
        hosting.answer(TargetFor("https://www.example.cn/gn/" + std::to_string(i) + ".shtml"),
                       "{\"code\":0,\"shortUrl\":\"https://t.cn/A" + std::to_string(i) + "\"}");
    form.setChecked("单选框_天气开", true);
    form.setChecked("单选框_晨报默认头部", true);
    form.setText(controls::kCity, Utf8ToAnsi("石家庄"));
    form.setText(controls::kWeatherBox, Utf8ToAnsi("Dawnquill头部"));
    form.setText(controls::kNewsBox, Utf8ToAnsi("点击新闻预览"));
    form.setChecked("单选框_寄语默认头部", true);
    form.setText(controls::kQuoteBox, Utf8ToAnsi("千里之行，始于足下。"));
    state.newsCount = 5;
    // The process id keeps directories of parallel runs apart. The directory is removed at the end
    // of the test.
    const fs::path directory = fs::temp_directory_path() / ("short-wx-" + std::to_string(::getpid()));
    fs::create_directories(directory);

    GenerateBriefing(form, state, messages, directory.string());
    EXPECT_EQ(ReadFile(directory / "wx.txt"), testing::ShortLinkFixture("golden_wx_short.txt"));
    // The briefing must report success exactly once.
    EXPECT_EQ(messages.successWindows, 1);
    EXPECT_EQ(serviceRequests(), 10);  // five links, previewed twice
    fs::remove_all(directory);
}

}  // namespace
}  // namespace dq
