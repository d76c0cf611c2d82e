// Posting to loopback fakes of the three robot services, reached under their real host names
// over TLS with a certificate the test trusts.
#include "robots/robot_post.h"


#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "robots/robot_message.h"
#include "robots/robot_signature.h"
#include "robots/robot_transport.h"
#include "robots/trusted_test_ca.h"
#include "support/loopback_site.h"
#include "web/fetch_limits.h"

namespace dq::robots {
namespace {

using dq::testing::CannedResponse;
using dq::testing::LoopbackSite;
using dq::testing::RecordedRequest;

// Real webhook addresses; LoopbackSite answers their host names locally, so the server's routes
// match on path alone.
constexpr char kWeCom[] = "https://qyapi.weixin.qq.com/cgi-bin/webhook/send?key=wk";
constexpr char kDingTalk[] = "https://oapi.dingtalk.com/robot/send?access_token=dt";
constexpr char kFeishu[] = "https://open.feishu.cn/open-apis/bot/v2/hook/fh";

// A 200 answer with a JSON content type.
CannedResponse Json(const std::string& body) { return CannedResponse::Ok(body, "application/json"); }

// The value of name in the query of a request target ("/a?x=1&y=2").
std::string QueryValue(const std::string& target, const std::string& name) {
    // Matches the first "name=" anywhere in the target and takes the text up to the next '&' or
    // the end. With no '&' after it, find returns npos and substr clamps the length to the rest.
    // For "/a?x=1&y=2" and "x": start 3, from 5, '&' at 6, giving "1". An absent name gives "".
    const std::size_t start = target.find(name + "=");
    if (start == std::string::npos) return {};
    const std::size_t from = start + name.size() + 1;
    return target.substr(from, target.find('&', from) - from);
}

class RobotPost : public ::testing::Test {
protected:
    // Every service accepts by default; a test that needs a refusal or silence registers its own
    // answer for the path, replacing this one.
    RobotPost() {
        site.server.on("/cgi-bin/webhook/send", Json(R"({"errcode":0,"errmsg":"ok"})"));
        site.server.on("/robot/send", Json(R"({"errcode":0,"errmsg":"ok"})"));
        site.server.on("/open-apis/bot/v2/hook/fh", Json(R"({"code":0,"msg":"success","data":{}})"));
    }

    // Fills slot 0 and leaves the other slots default, which give no outcome from PostText.
    static RobotList Only(const Robot& robot) {
        RobotList robots;
        robots[0] = robot;
        return robots;
    }

    // Trusts the test certificate for the fixture's lifetime; the untrusted-certificate test
    // clears it.
    TrustedTestCa trustedCa;
    // Short fetch limits for every test here, so a silent robot is given up quickly.
    web::testing::ScopedFetchLimits limits{{std::chrono::milliseconds(2000), std::chrono::seconds(1)}};
    // One site serves all three host names, so posts to mixed robots land in the same recorded
    // request list.
    LoopbackSite site{"qyapi.weixin.qq.com", "oapi.dingtalk.com", "open.feishu.cn"};
};

TEST_F(RobotPost, WeComGetsALongBriefingAsOrderedJsonPiecesWithinTheLimit) {
    std::string briefing;
    for (int i = 1; i <= 200; ++i) briefing += std::to_string(i) + "、今日要闻：一条不短的新闻标题\r\n";
    const auto outcomes = PostText(Only({RobotKind::WeCom, kWeCom, "", true}), briefing, {});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].delivered) << outcomes[0].detail;

    const std::vector<RecordedRequest> requests = site.server.requests();
    ASSERT_GT(requests.size(), 1u);
    // sent counts the pieces posted, one request each.
    EXPECT_EQ(outcomes[0].sent, static_cast<int>(requests.size()));
    std::string joined;
    for (const RecordedRequest& request : requests) {
        EXPECT_TRUE(request.secure);
        EXPECT_EQ(request.method, "POST");
        // The query carrying the key is sent unchanged with every piece.
        EXPECT_EQ(request.target, "/cgi-bin/webhook/send?key=wk");
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        const auto body = nlohmann::json::parse(request.body);
        EXPECT_EQ(body["msgtype"], "text");
        const std::string content = body["text"]["content"];
        EXPECT_LE(content.size(), kWeComTextLimit);
        joined += (joined.empty() ? "" : "\n") + content;
    }
    EXPECT_TRUE(joined == ChatLines(briefing)) << "the pieces arrived out of order or incomplete";
}

TEST_F(RobotPost, DingTalkSignatureMatchesTheTimestampItCarries) {
    const auto outcomes = PostText(Only({RobotKind::DingTalk, kDingTalk, "SECding", true}), "早安", {});
    ASSERT_TRUE(outcomes[0].delivered) << outcomes[0].detail;
    const RecordedRequest request = site.server.lastRequest();
    EXPECT_EQ(QueryValue(request.target, "access_token"), "dt");
    const std::string timestamp = QueryValue(request.target, "timestamp");
    // DingTalk's timestamp is in milliseconds, 13 digits, and travels in the query.
    ASSERT_EQ(timestamp.size(), 13u);  // milliseconds
    // The sign is an HMAC-SHA256 keyed with the secret over "timestamp\nsecret". It is
    // base64-encoded and then percent-encoded because it travels in the query.
    EXPECT_EQ(QueryValue(request.target, "sign"),
              PercentEncode(HmacSha256Base64("SECding", timestamp + "\nSECding")));
    // Comparing parsed JSON shows the body carries only the text message, with no signature
    // fields.
    EXPECT_EQ(nlohmann::json::parse(request.body),
              nlohmann::json::parse(R"({"msgtype":"text","text":{"content":"早安"}})"));
}

TEST_F(RobotPost, FeishuSignatureInTheBodyMatchesItsTimestamp) {
    const auto outcomes = PostText(Only({RobotKind::Feishu, kFeishu, "fs", true}), "早安", {});
    ASSERT_TRUE(outcomes[0].delivered) << outcomes[0].detail;
    const auto body = nlohmann::json::parse(site.server.lastRequest().body);
    const std::string timestamp = body["timestamp"];
    // Feishu's timestamp is in seconds, 10 digits, and is a JSON string, not a number.
    ASSERT_EQ(timestamp.size(), 10u);  // seconds, as a string
    // Here the key is "timestamp\nsecret" and the message is empty, the reverse of DingTalk's
    // roles, and the sign travels in the body.
    EXPECT_EQ(body["sign"], HmacSha256Base64(timestamp + "\nfs", ""));
    EXPECT_EQ(body["msg_type"], "text");
    EXPECT_EQ(body["content"]["text"], "早安");
}

// Feishu refuses a body over 20 KB: a 25.8 KB briefing goes as signed bodies within the limit,
// cut at line ends, in order.
TEST_F(RobotPost, FeishuGetsALongBriefingAsSignedBodiesWithinTheLimit) {
    std::string briefing;
    for (int i = 1; briefing.size() < 25'800; ++i)
        briefing += std::to_string(i) + "、今日要闻：“一条不短的新闻标题” https://a.cn/n?id=" +
                    std::to_string(i) + "\r\n";
    const auto outcomes = PostText(Only({RobotKind::Feishu, kFeishu, "fs", true}), briefing, {});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].delivered) << outcomes[0].detail;

    const std::vector<RecordedRequest> requests = site.server.requests();
    // About 25,800 bytes of briefing need exactly two bodies under the limit.
    ASSERT_EQ(requests.size(), 2u);
    std::string joined;
    for (const RecordedRequest& request : requests) {
        EXPECT_LE(request.body.size(), kFeishuBodyLimit);
        const auto body = nlohmann::json::parse(request.body);
        const std::string timestamp = body["timestamp"];
        // Each body is signed on its own, against the timestamp it carries.
        EXPECT_EQ(body["sign"], HmacSha256Base64(timestamp + "\nfs", ""));
        joined += (joined.empty() ? "" : "\n") + body["content"]["text"].get<std::string>();
    }
    EXPECT_TRUE(joined == ChatLines(briefing)) << "the pieces arrived out of order or incomplete";
}

TEST_F(RobotPost, ARefusalIsReportedWithTheRobotsMessageAndStopsThatRobotOnly) {
    site.server.on("/cgi-bin/webhook/send",
                   Json(R"({"errcode":93000,"errmsg":"invalid webhook url, hint: [x]"})"));
    RobotList robots;
    // Slots 0 and 2 are filled and slot 1 is left empty, so there are two outcomes and the second
    // keeps its slot number 2.
    robots[0] = {RobotKind::WeCom, kWeCom, "", true};
    robots[2] = {RobotKind::Feishu, kFeishu, "", true};
    // The briefing makes three WeCom pieces, but the first is refused, so sent stays 0 and the
    // other two are never posted.
    const std::string briefing(3 * kWeComTextLimit, 'x');  // three WeCom pieces
    const auto outcomes = PostText(robots, briefing, {});
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[0].delivered);
    EXPECT_EQ(outcomes[0].sent, 0);
    EXPECT_NE(outcomes[0].detail.find("errcode 93000: invalid webhook url"), std::string::npos);
    EXPECT_TRUE(outcomes[1].delivered);
    EXPECT_EQ(outcomes[1].slot, 2);
    // One refused WeCom post, no further pieces, then the Feishu post.
    EXPECT_EQ(site.server.requests().size(), 2u);
    EXPECT_TRUE(AnyFailed(outcomes));
    // The report numbers robots from 1, so slot 0 appears as "机器人1".
    EXPECT_NE(OutcomeReport(outcomes).find("机器人1（企业微信）：没有发送。"), std::string::npos);
}

TEST_F(RobotPost, AnUntrustedCertificateIsRefusedBeforeAnythingIsSent) {
    // Removes the extra trust in the test certificate, so the TLS handshake fails and the server
    // records no request.
    testing::SetExtraTrustedCaFile("");
    const auto outcomes = PostText(Only({RobotKind::WeCom, kWeCom, "", true}), "早安", {});
    EXPECT_FALSE(outcomes[0].delivered);
    EXPECT_NE(outcomes[0].detail.find("没能送到"), std::string::npos) << outcomes[0].detail;
    EXPECT_TRUE(site.server.requests().empty());
}

TEST_F(RobotPost, ASilentRobotIsGivenUpWithinTheTimeOut) {
    // The server takes the request but never answers; the fixture's fetch limits end the wait.
    site.server.on("/robot/send", CannedResponse::Silence());
    const auto outcomes = PostText(Only({RobotKind::DingTalk, kDingTalk, "", true}), "早安", {});
    EXPECT_FALSE(outcomes[0].delivered);
    EXPECT_NE(outcomes[0].detail.find("没能送到"), std::string::npos) << outcomes[0].detail;
    // The request did arrive, so the failure comes from the missing answer.
    EXPECT_EQ(site.server.requests().size(), 1u);
}

TEST_F(RobotPost, AnUnroutedHostCannotBeReached) {
    // The .invalid top-level domain is reserved and never resolves.
    const auto outcomes =
        PostText(Only({RobotKind::WeCom, "https://robot.invalid/send?key=1", "", true}), "早安", {});
    EXPECT_FALSE(outcomes[0].delivered);
    EXPECT_NE(outcomes[0].detail.find("没能送到"), std::string::npos) << outcomes[0].detail;
}

TEST_F(RobotPost, ABriefingNeedingMoreThanTheMinutesShareIsNotSentAtAll) {
    // One piece more than the per-minute share: the whole briefing is refused before any piece is
    // posted, and total still counts the pieces it would take.
    const std::string briefing((kMessagesPerMinute + 1) * kWeComTextLimit, 'x');
    const auto outcomes = PostText(Only({RobotKind::WeCom, kWeCom, "", true}), briefing, {});
    EXPECT_FALSE(outcomes[0].delivered);
    EXPECT_EQ(outcomes[0].total, kMessagesPerMinute + 1);
    EXPECT_NE(outcomes[0].detail.find("每分钟 20 条"), std::string::npos);
    EXPECT_TRUE(site.server.requests().empty());
}

TEST_F(RobotPost, PicturesGoToWeComAsBase64WithTheMd5OfTheRawBytes) {
    RobotList robots;
    robots[0] = {RobotKind::WeCom, kWeCom, "", true};
    robots[1] = {RobotKind::DingTalk, kDingTalk, "", true};
    const std::string jpeg("\xFF\xD8\xFF\xE0picture\xFF\xD9", 13);
    // DingTalk gets no picture: its outcome fails, and only the WeCom request reaches the server.
    const auto outcomes = PostPicture(robots, jpeg, {});
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].delivered) << outcomes[0].detail;
    EXPECT_FALSE(outcomes[1].delivered);
    ASSERT_EQ(site.server.requests().size(), 1u);
    const auto body = nlohmann::json::parse(site.server.lastRequest().body);
    EXPECT_EQ(body["msgtype"], "image");
    EXPECT_EQ(body["image"]["base64"], Base64(jpeg));
    EXPECT_EQ(body["image"]["md5"], Md5Hex(jpeg));

    // One byte over the WeCom image limit is refused without any request.
    const auto tooLarge = PostPicture(robots, std::string(kWeComImageLimit + 1, 'x'), {});
    EXPECT_FALSE(tooLarge[0].delivered);
    EXPECT_EQ(site.server.requests().size(), 1u);
}

}  // namespace
}  // namespace dq::robots
