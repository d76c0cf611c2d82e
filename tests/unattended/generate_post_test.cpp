// dawnquill --generate --post: the written briefing posted to the enabled group robots, which
// are loopback fakes under the services' real host names over TLS with a trusted test CA.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "robots/robot_settings.h"
#include "robots/trusted_test_ca.h"
#include "text/encoding.h"
#include "unattended/exit_status.h"
#include "unattended/generate_fixture.h"
#include "unattended/generate_run.h"

namespace dq {
namespace {

namespace fs = std::filesystem;
using robots::Robot;
using robots::RobotKind;
using testing::CannedResponse;
using testing::PortalSource;
using testing::ReadBytes;

// These two host names get loopback routes in the test constructor, so the robots' webhook
// addresses reach the fake server; requestsFor counts the posts by the same names.
constexpr char kWeComHost[] = "qyapi.weixin.qq.com";
constexpr char kDingTalkHost[] = "oapi.dingtalk.com";

// Posts to this address meet the canned errcode 0 reply, so this robot stands for one that takes
// the briefing.
const Robot kAcceptingWeCom{RobotKind::WeCom, "https://qyapi.weixin.qq.com/cgi-bin/webhook/send?key=k",
                            "", true};
// Its fake answers errcode 310000 with "sign not match", which the run logs as a refusal quoting
// both code and message (see the "one robot refuses" case).
const Robot kRefusingDingTalk{RobotKind::DingTalk,
                              "https://oapi.dingtalk.com/robot/send?access_token=t", "SECx", true};
// open.feishu.cn is not routed: with the loopback routes in place it cannot be reached.
const Robot kUnreachableFeishu{RobotKind::Feishu, "https://open.feishu.cn/open-apis/bot/v2/hook/h",
                               "", true};

// The gtest base comes first, then GenerateFixture, so the weather and portal routes and a fresh
// run directory exist before this constructor adds the robot hosts.
class GeneratePostTest : public ::testing::Test, public testing::GenerateFixture {
protected:
    GeneratePostTest() {
        // Without these routes the names would not lead to the loopback server, which is how the
        // unrouted Feishu robot becomes unreachable.
        site.route(kWeComHost);
        site.route(kDingTalkHost);
        site.server.on(kWeComHost, "/cgi-bin/webhook/send",
                       CannedResponse::Ok(R"({"errcode":0,"errmsg":"ok"})", "application/json"));
        site.server.on(kDingTalkHost, "/robot/send",
                       CannedResponse::Ok(R"({"errcode":310000,"errmsg":"sign not match"})",
                                          "application/json"));
        // Presets are written once per test; the case loop only changes robots, canned pages and
        // wx.txt, so every case builds from the same presets.
        writePresets(MorningPresets());
    }

    // Lives as long as the test, so the TLS posts to the fake robot hosts are made while the test
    // CA is trusted.
    robots::TrustedTestCa trustedCa;
};

// The server's request log keeps every earlier case's requests, so robot posts are counted as a
// difference from the count taken before each case.
TEST_F(GeneratePostTest, TheStatusSaysWhetherEveryEnabledRobotTookTheBriefing) {
    struct Case {
        const char* name;
        std::vector<Robot> robots;
        bool post;
        bool newsBroken;
        bool outputBlocked;
        int status;
        int robotPosts;        // requests the robot hosts received
        const char* logged;    // a line of the post on standard error
        // Defaulted and placed last so most case initializers can leave it out; only the two
        // weather cases set it.
        bool weatherBroken = false;
    };
    // Worked precedence: kNotWritten outranks kNotPosted, kNotPosted outranks kWeatherFailed, and
    // kNewsFailed stops posting altogether, so that case expects 0 robot posts while the weather
    // failure still posts 1.
    const Case cases[] = {
        {"every robot accepts", {kAcceptingWeCom}, true, false, false, exit_status::kDone, 1,
         "机器人1（企业微信）：已发送，共 1 条消息。"},
        {"one robot refuses", {kAcceptingWeCom, kRefusingDingTalk}, true, false, false,
         exit_status::kNotPosted, 2, "机器人2（钉钉）：没有发送。消息被机器人拒绝：errcode 310000: sign not match"},
        {"one robot cannot be reached", {kUnreachableFeishu}, true, false, false,
         exit_status::kNotPosted, 0, "机器人1（飞书）：没有发送。消息没能送到："},
        {"no robot enabled", {}, true, false, false, exit_status::kDone, 0,
         "群机器人：没有启用的机器人，未发送。"},
        {"without --post nothing is posted", {kAcceptingWeCom}, false, false, false,
         exit_status::kDone, 0, ""},
        {"the unwritten file counts first, the group still gets the briefing",
         {kRefusingDingTalk}, true, false, true, exit_status::kNotWritten, 1, "机器人1（钉钉）：没有发送。"},
        {"a briefing whose news failed is not posted", {kAcceptingWeCom}, true, true, false,
         exit_status::kNewsFailed, 0, "群机器人：新闻没有取到，晨报没有发送。"},
        {"a failed weather read is posted all the same", {kAcceptingWeCom}, true, false, false,
         exit_status::kWeatherFailed, 1, "机器人1（企业微信）：已发送，共 1 条消息。", true},
        {"a refusal counts before a failed weather read", {kRefusingDingTalk}, true, false, false,
         exit_status::kNotPosted, 1, "机器人1（钉钉）：没有发送。", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int postsBefore = requestsFor(kWeComHost) + requestsFor(kDingTalkHost);
        robots::RobotList list;
        // Slot 0 is logged as 机器人1, so the DingTalk robot in the second slot of "one robot
        // refuses" shows up as 机器人2.
        for (std::size_t slot = 0; slot < c.robots.size(); ++slot) list[slot] = c.robots[slot];
        // SaveRobots reports success with an empty string.
        ASSERT_EQ(robots::SaveRobots(directory.path(), list), "");
        // Both pages are set on every case so that no case inherits the previous case's broken
        // page.
        site.server.on(std::string(PortalSource().host), "/",
                       CannedResponse::Ok(c.newsBroken ? "<html>redesigned</html>" : NewsPage()));
        site.server.on(std::string(kWeatherSiteHost), "/shijiazhuang/",
                       WeatherPage(c.weatherBroken));
        // remove_all also clears the directory a blocked case left behind, so the is_regular_file
        // check sees only this run's output.
        fs::remove_all(wxPath());
        if (c.outputBlocked) fs::create_directory(wxPath());  // in the way of every user's write

        std::ostringstream out, err;
        // With print off and no output path given, the briefing goes to wx.txt; the last field
        // turns posting on or off.
        const GenerateOptions options{directory.path(), {}, false, c.post};
        EXPECT_EQ(RunGenerate(options, out, err), c.status) << err.str();
        // For example, "one robot refuses" gives one WeCom and one DingTalk post, a difference of
        // 2, while the unrouted Feishu robot adds nothing to either counted host.
        EXPECT_EQ(requestsFor(kWeComHost) + requestsFor(kDingTalkHost) - postsBefore, c.robotPosts);
        // For the no-post case the logged text is empty, which find locates at 0; the next check
        // is what proves nothing about robots was said.
        EXPECT_NE(err.str().find(c.logged), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find("机器人") != std::string::npos, c.post) << err.str();
        // A failed post never loses the briefing: wx.txt is written all the same.
        EXPECT_EQ(fs::is_regular_file(wxPath()), !c.outputBlocked);
    }
}

// The posted JSON is compared with wx.txt read back after the run, converted from the file's ANSI
// encoding to UTF-8 and from CR LF to LF.
TEST_F(GeneratePostTest, TheRobotGetsTheBriefingThatWasWritten) {
    robots::RobotList list;
    list[0] = kAcceptingWeCom;
    ASSERT_EQ(robots::SaveRobots(directory.path(), list), "");
    std::ostringstream out, err;
    ASSERT_EQ(RunGenerate({directory.path(), {}, false, true}, out, err), exit_status::kDone)
        << err.str();
    ASSERT_EQ(requestsFor(kWeComHost), 1);
    // The assert above leaves exactly one robot request, and the body parsed is that of the
    // server's last request, which must be this post since it follows the weather and news reads.
    const nlohmann::json body = nlohmann::json::parse(site.server.lastRequest().body);
    // The text the copy button would copy, which is what wx.txt holds, with LF line ends.
    const std::string written = AnsiToUtf8(text::ReplaceAll(ReadBytes(wxPath()), "\r\n", "\n"));
    EXPECT_EQ(body["msgtype"], "text");
    EXPECT_EQ(body["text"]["content"].get<std::string>(), written);
}

}  // namespace
}  // namespace dq
