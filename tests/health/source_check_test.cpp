/*
 * Tests checking a news source. CheckSource fetches the source's address from a loopback site that
 * serves canned pages, and SourceTableRow turns the result into eight cells. The tests compare
 * those cells from the host onwards, without the time. The fixture registers four paths on one
 * portal host and shortens the fetch limits for its lifetime. A second test runs CheckSources over
 * twenty sources with up to eight threads and checks that every index is reported once, on worker
 * threads only, with one request per source.
 */
#include "health/source_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <thread>

#include "health/source_table.h"
#include "support/loopback_site.h"
#include "text/encoding.h"
#include "web/fetch_limits.h"

namespace dq {
namespace {

using testing::CannedResponse;

constexpr const char* kPortal = "www.chinanews.com.cn";

Bytes PortalPage() {
    // The folder comes from the DQ_NEWS_FIXTURES build definition. A missing file yields empty
    // bytes, not an error.
    std::ifstream in(std::string(DQ_NEWS_FIXTURES) + "/portal_home.html", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A feed in the character set it declares, which no UTF-8 choice overrides.
Bytes GbkFeed() {
    // Utf8ToAnsi turns the UTF-8 literal into the program's narrow encoding, so the bytes match
    // the GBK that the XML declaration names.
    return Utf8ToAnsi("<?xml version=\"1.0\" encoding=\"GBK\"?><rss version=\"2.0\"><channel>"
                      "<item><title>国标要闻</title><link>/1</link></item>"
                      "<item><title>第二条</title><link>/2</link></item></channel></rss>");
}

// The general news portal's entry, pointed at a path of the loopback site.
SourceToCheck PortalAt(const std::string& path, Text pattern = NewsPattern(1)) {
    // The address is https on the portal host plus path. The pattern defaults to NewsPattern(1),
    // and an empty pattern is passed for the feed case.
    return {Utf8ToAnsi("频道新闻"), Utf8ToAnsi("综合"), {"https://" + std::string(kPortal) + path, pattern, true, {}}, true};
}

class SourceCheckTest : public ::testing::Test {
protected:
    SourceCheckTest() {
        site.server.on(kPortal, "/", CannedResponse::Ok(PortalPage()));
        site.server.on(kPortal, "/redesigned", CannedResponse::Ok("<html><ul></ul></html>"));
        site.server.on(kPortal, "/rss.xml", CannedResponse::Ok(GbkFeed()));
        // The body is still served with the 503, so its 13 bytes count toward the size column.
        CannedResponse failing = CannedResponse::Ok("<h1>oops</h1>");
        failing.status = 503;
        failing.reason = "Service Unavailable";
        site.server.on(kPortal, "/down", failing);
    }

    // Only the portal host is routed to the local server, so the unreachable case's host gets no
    // answer.
    testing::LoopbackSite site{{kPortal}};
    // An unreachable host fails at once on the closed port; keep a stalled one short as well.
    web::testing::ScopedFetchLimits limits{{std::chrono::milliseconds(2000), std::chrono::seconds(2),
                                            1u << 20}};
};

TEST_F(SourceCheckTest, EachSourceGivesItsStatusSizeMatchesAndFirstHeadline) {
    struct Case {
        const char* name;
        SourceToCheck source;
        std::vector<std::string> cells;  // host onwards, time left out
    };
    // The size is taken from the same fixture, so the expected cells follow whatever the fixture
    // file holds.
    const std::string size = std::to_string(PortalPage().size());
    const Case cases[] = {
        {"good", PortalAt("/"), {kPortal, "200", size, "7", "要闻一"}},
        {"feed, the UTF-8 choice aside", PortalAt("/rss.xml", ""),
         {kPortal, "200", std::to_string(GbkFeed().size()), "2", "国标要闻"}},
        {"matches nothing", PortalAt("/redesigned"), {kPortal, "200", "22", "0", "✗ 无匹配"}},
        {"server error", PortalAt("/down"), {kPortal, "503", "13", "0", "✗ 无匹配"}},
        {"pattern does not compile", PortalAt("/", "(unclosed"), {kPortal, "200", size, "正则错误", "✗ 无匹配"}},
        {"unreachable", {Utf8ToAnsi("频道新闻"), Utf8ToAnsi("国内"), {"http://news.baidu.com/guonei", NewsPattern(2), true, {}}, true},
         {"news.baidu.com", "—", "0", "0", "✗ 无匹配"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SourceCheck check = CheckSource(c.source);
        std::vector<std::string> cells = SourceTableRow(c.source, check);
        ASSERT_EQ(cells.size(), 8u);
        // The time is erased first, at index 5, while the earlier cells are still in place.
        // Dropping the first two cells first would move the time to index 3.
        cells.erase(cells.begin() + 5);  // the time
        cells.erase(cells.begin(), cells.begin() + 2);
        EXPECT_EQ(cells, c.cells);
    }
}

TEST_F(SourceCheckTest, ChecksRunOnSeveralThreadsAndEverySourceIsReportedOnce) {
    std::vector<SourceToCheck> sources;
    // Odd indices get the matching page and even ones the empty list, so matchesNothing must equal
    // index % 2 == 0.
    for (int i = 0; i < 20; ++i) sources.push_back(PortalAt(i % 2 ? "/" : "/redesigned"));
    std::mutex mutex;
    std::multiset<std::size_t> reported;
    std::set<std::thread::id> threads;
    // The callback is called from worker threads, so the shared sets are guarded by the mutex. The
    // trailing 8 caps the number of threads.
    CheckSources(sources, [&](std::size_t index, const SourceCheck& check) {
        const std::lock_guard lock(mutex);
        reported.insert(index);
        threads.insert(std::this_thread::get_id());
        EXPECT_EQ(check.matchesNothing(), index % 2 == 0) << index;
    }, 8);
    EXPECT_EQ(reported.size(), sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) EXPECT_EQ(reported.count(i), 1u) << i;
    EXPECT_GT(threads.size(), 1u);
    EXPECT_LE(threads.size(), 8u);
    // The calling thread never runs a check itself.
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    // Exactly one request per source: no retries and no duplicate fetches.
    EXPECT_EQ(site.server.requests().size(), sources.size());
}

}  // namespace
}  // namespace dq
