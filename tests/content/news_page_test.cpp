// The news page kept between the two news previews of a one-click run: the request always
// goes out, and the kept page is matched again only when the same bytes arrive.
#include "content/news_page.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/case_name.h"
#include "support/test_server.h"
#include "text/encoding.h"
#include "web/fetch.h"

namespace dq {
namespace {

using testing::CannedResponse;
using testing::TestServer;

std::string Headlines(int rows) {
    std::string page = "<ul>";
    for (int k = 0; k < rows; ++k)
        page += "<li><a href=\"/n/" + std::to_string(k) + "\">今日要闻第" + std::to_string(k) +
                "条</a></li>";
    return page + "</ul>";
}
const std::string kLongPage = Headlines(20000);  // well over a megabyte, many pieces

struct MemoCase {
    std::string name;
    bool fromUtf8;
    std::string first;   // the bytes the site sends first (UTF-8, converted to GBK for a GBK site)
    std::string second;  // and then
    bool secondPath;     // the second page is asked for at another address
    bool reused;         // the second page is the first one, not made again
};

class NewsPageMemoTest : public ::testing::TestWithParam<MemoCase> {};

TEST_P(NewsPageMemoTest, ReusesTheKeptPageOnlyForTheSameBytes) {
    const MemoCase& c = GetParam();
    const auto sent = [&](const std::string& utf8) { return c.fromUtf8 ? utf8 : Utf8ToAnsi(utf8); };
    TestServer server;
    server.on("/a", CannedResponse::Ok(sent(c.first)));
    NewsPageMemo memo;
    const services::GbkSubject first = memo.Fetch(server.url("/a"), c.fromUtf8);
    const std::string secondTarget = c.secondPath ? "/b" : "/a";
    server.on(secondTarget, CannedResponse::Ok(sent(c.second)));
    const services::GbkSubject second = memo.Fetch(server.url(secondTarget), c.fromUtf8);

    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(first.Gbk(), Utf8ToAnsi(c.first));
    EXPECT_EQ(second.Gbk(), Utf8ToAnsi(c.second));
    EXPECT_EQ(second.Utf8(), AnsiToUtf8(Utf8ToAnsi(c.second)));
    // A reused page shares the first page's text; a page made again has its own.
    EXPECT_EQ(&second.Gbk() == &first.Gbk(), c.reused);
}

INSTANTIATE_TEST_SUITE_P(
    NewsPage, NewsPageMemoTest,
    ::testing::Values(
        MemoCase{"Utf8PageSentAgain", true, kLongPage, kLongPage, false, true},
        MemoCase{"GbkPageSentAgain", false, kLongPage, kLongPage, false, true},
        MemoCase{"Utf8PageChangedAtItsEnd", true, kLongPage, kLongPage + " ", false, false},
        MemoCase{"GbkPageChangedInside", false, kLongPage,
                 kLongPage.substr(0, 500000) + "x" + kLongPage.substr(500001), false, false},
        MemoCase{"ShorterPage", true, kLongPage, kLongPage.substr(0, 1000), false, false},
        MemoCase{"SamePageAtAnotherAddress", true, kLongPage, kLongPage, true, false},
        // Only the decoding of its GBK text is kept of a page with a character GBK lacks, so
        // there is nothing to compare the next page with.
        MemoCase{"Utf8PageGbkCannotHold", true, "<li>天气😀晴</li>", "<li>天气😀晴</li>", false,
                 false}),
    testing::CaseName<MemoCase>);

// In a click the memo takes the first page from a fetch started ahead and starts the second
// fetch as soon as the first page is kept, so that it goes on while anything else on the
// thread waits for the network (the first preview's short links); the same bytes arriving are
// still compared, not stored, and the first page is matched again.
TEST(NewsPageMemoAhead, SecondFetchGoesOutWhileOthersWait) {
    TestServer server;
    server.on("/a", CannedResponse::Ok(kLongPage));
    // The other page takes its time, as a short-link service would, so that the second page's
    // request has long been sent when it is answered, however busy the machine.
    CannedResponse other = CannedResponse::Ok("other");
    other.delay = std::chrono::milliseconds(500);
    server.on("/other", other);
    FetchesAhead ahead;
    ahead.Start(server.url("/a"));
    NewsPageMemo memo(&ahead);
    const services::GbkSubject first = memo.Fetch(server.url("/a"), true);
    // Something else on the thread waits for the network: the second page's request goes out.
    EXPECT_EQ(WebFetch(server.url("/other")), "other");
    EXPECT_EQ(server.requests().size(), 3u);
    const services::GbkSubject second = memo.Fetch(server.url("/a"), true);
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(&second.Gbk(), &first.Gbk());
    EXPECT_EQ(first.Gbk(), Utf8ToAnsi(kLongPage));
}

}  // namespace
}  // namespace dq
