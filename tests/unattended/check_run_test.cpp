/*
 * Runs the source check against a loopback site that serves only the general news portal, then
 * reads the printed table on the output stream and the summary on the error stream. The fixture
 * loads the portal home page from a fixture file into the site and sets fetch limits of 2000 ms, 2
 * s and 1u << 20 for the life of each test. The first test configures a custom source and expects
 * a header line, one row per built-in source, a final custom-source row and exit status 1. The
 * second saves a repair for one built-in source and checks that the repaired address and pattern
 * are used and marked.
 */
#include "unattended/check_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "content/news_catalogue.h"
#include "storage/presets_temp_dir.h"
#include "storage/source_repairs.h"
#include "support/loopback_site.h"
#include "text/encoding.h"
#include "web/fetch_limits.h"

namespace dq {
namespace {

using testing::CannedResponse;

// The one host name the loopback site answers for; the custom source and the repaired address both
// point at it.
constexpr const char* kPortal = "www.chinanews.com.cn";

// dawnquill --check-sources against the general news portal on a loopback site; every other
// built-in source is unreachable.
class CheckRunTest : public ::testing::Test {
protected:
    CheckRunTest() {
        std::ifstream in(std::string(DQ_NEWS_FIXTURES) + "/portal_home.html", std::ios::binary);
        site.server.on(kPortal, "/", CannedResponse::Ok(Bytes(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>())));
    }

    testing::LoopbackSite site{{kPortal}};
    web::testing::ScopedFetchLimits limits{{std::chrono::milliseconds(2000), std::chrono::seconds(2),
                                            1u << 20}};
};

TEST_F(CheckRunTest, TheCommandLineCheckPrintsTheTableAndFailsOnABrokenBuiltInSource) {
    testing::TempDir directory;
    // The chosen custom source is the portal page, which is also the first built-in source;
    // every other built-in source is unreachable here.
    testing::WriteBytes(directory.path() + "/配置文件.ini",
                        Utf8ToAnsi("[配置文件]\r\n信息源名称=我的门户\r\n信息源网址=https://") +
                            kPortal + "/\r\n" + Utf8ToAnsi("信息源正则=") + NewsPattern(1) + "\r\n");
    std::ostringstream out, err;
    // Exit status 1 even though the custom source works, because built-in sources still match
    // nothing.
    EXPECT_EQ(RunCheckSources(directory.path(), out, err), 1);

    std::vector<std::string> lines;
    std::istringstream table(out.str());
    for (std::string line; std::getline(table, line);) lines.push_back(line);
    // One header line, 39 built-in source rows (the portal plus the 38 unreachable ones) and one
    // custom-source row.
    ASSERT_EQ(lines.size(), 1u + 39u + 1u) << out.str();
    EXPECT_EQ(lines[0].rfind("页面", 0), 0u);
    EXPECT_NE(lines[0].find("第一条标题"), std::string::npos);
    EXPECT_NE(lines[1].find("要闻一"), std::string::npos) << lines[1];
    // The second built-in source cannot be fetched here, so its row shows the no-match mark.
    EXPECT_NE(lines[2].find("✗ 无匹配"), std::string::npos) << lines[2];
    EXPECT_EQ(lines.back().rfind("自定义信息源", 0), 0u) << lines.back();
    EXPECT_NE(lines.back().find("我的门户"), std::string::npos);
    EXPECT_NE(lines.back().find("要闻一"), std::string::npos) << lines.back();
    EXPECT_NE(err.str().find("38 built-in source(s) match nothing"), std::string::npos) << err.str();
}

// A repaired source is checked as repaired and marked; a broken one no longer counts once its
// repair works.
TEST_F(CheckRunTest, ARepairedSourceIsCheckedAsRepairedAndMarked) {
    testing::TempDir directory;
    site.server.on(kPortal, "/moved",
                   CannedResponse::Ok(
                       Utf8ToAnsi("<h3><a href=\"/n1\" target=\"_blank\">搬家后的要闻</a></h3>")));
    // An empty returned text means the repair was saved; it points catalogue entry 1 at the
    // portal's /moved page with news pattern 13.
    ASSERT_EQ(SaveSourceRepair(
                  directory.path(), NewsCatalogue()[1].control,
                  {std::string("https://") + kPortal + "/moved", NewsPattern(13), false, 1, 2}),
              "");
    std::ostringstream out, err;
    RunCheckSources(directory.path(), out, err);
    std::vector<std::string> lines;
    std::istringstream table(out.str());
    for (std::string line; std::getline(table, line);) lines.push_back(line);
    // No custom-source configuration file is written in this directory, so the table ends after
    // the 39 source rows with no custom row.
    ASSERT_EQ(lines.size(), 1u + 39u) << out.str();
    EXPECT_NE(lines[2].find("国内（已修复）"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("搬家后的要闻"), std::string::npos) << lines[2];
    // Only the repaired row carries the repaired mark; the row after it does not.
    EXPECT_EQ(lines[3].find("已修复"), std::string::npos) << lines[3];
    // One fewer than the first test's 38, because the repaired source now finds its headline.
    EXPECT_NE(err.str().find("37 built-in source(s) match nothing"), std::string::npos)
        << err.str();
}

}  // namespace
}  // namespace dq
