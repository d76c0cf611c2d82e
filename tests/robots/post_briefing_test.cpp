// "发送到群" and the unattended post, over a form and loopback robot fakes.
#include "robots/post_briefing.h"

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "forms/control_names.h"
#include "robots/robot_settings.h"
#include "robots/robot_transport.h"
#include "robots/trusted_test_ca.h"
#include "storage/presets_temp_dir.h"
#include "support/fake_form.h"
#include "support/loopback_site.h"
#include "support/recording_messages.h"
#include "text/encoding.h"

namespace dq::robots {
namespace {

using dq::testing::CannedResponse;

// Each test starts with the site accepting the webhook path and refusing the robot path with
// errcode 310000. The form's boxes start filled as a previewed briefing.
class PostBriefingTest : public ::testing::Test {
protected:
    PostBriefingTest() {
        site.server.on("/cgi-bin/webhook/send",
                       CannedResponse::Ok(R"({"errcode":0,"errmsg":"ok"})", "application/json"));
        site.server.on("/robot/send", CannedResponse::Ok(
                                          R"({"errcode":310000,"errmsg":"sign not match"})",
                                          "application/json"));
        form.setText(controls::kWeatherBox, Utf8ToAnsi("北京 晴\r\n"));
        form.setText(controls::kNewsBox, Utf8ToAnsi("1、新闻\r\n"));
    }

    // Puts each robot at its zero-based slot and saves the list into the directory the posting
    // functions read. Messages number slots from 1, so slot 2 appears as 机器人3.
    void store(std::initializer_list<std::pair<int, Robot>> robots) {
        RobotList list;
        for (const auto& [slot, robot] : robots) list[static_cast<std::size_t>(slot)] = robot;
        ASSERT_EQ(SaveRobots(dir.path(), list), "");
    }

    std::string shownText(std::size_t index) const { return AnsiToUtf8(messages.shown.at(index).text); }

    // Members are constructed in declaration order, so trustedCa exists before the loopback site
    // is set up and is destroyed after it.
    TrustedTestCa trustedCa;
    dq::testing::LoopbackSite site{"qyapi.weixin.qq.com", "oapi.dingtalk.com"};
    dq::testing::TempDir dir;
    dq::testing::FakeForm form;
    dq::testing::RecordingMessages messages;
};

// Both robots are enabled. The site refuses every post to the kDingTalkRobot path, whatever its
// secret.
const Robot kWeComRobot{RobotKind::WeCom, "https://qyapi.weixin.qq.com/cgi-bin/webhook/send?key=k", "", true};
const Robot kDingTalkRobot{RobotKind::DingTalk, "https://oapi.dingtalk.com/robot/send?access_token=t",
                           "SECwrong", true};

// A single message sums up every robot, one line each. One refusal turns the icon to Error and
// means no success window is shown.
TEST_F(PostBriefingTest, EachRobotsAnswerIsShownAndARefusalIsAnError) {
    store({{0, kWeComRobot}, {1, kDingTalkRobot}});
    PostBriefing(form, messages, dir.path(), {});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(shownText(0),
              "机器人1（企业微信）：已发送，共 1 条消息。\n"
              "机器人2（钉钉）：没有发送。消息被机器人拒绝：errcode 310000: sign not match");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.successWindows, 0);
    // The briefing is what the copy button would copy, and it stays in the boxes.
    EXPECT_NE(site.server.requests().at(0).body.find("北京 晴\\n1、新闻\\n"), std::string::npos);
    EXPECT_EQ(AnsiToUtf8(form.text(controls::kNewsBox)), "1、新闻\r\n");
}

TEST_F(PostBriefingTest, AllDeliveredIsShownAsInformation) {
    store({{2, kWeComRobot}});
    PostBriefing(form, messages, dir.path(), {});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(shownText(0), "机器人3（企业微信）：已发送，共 1 条消息。");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
}

TEST_F(PostBriefingTest, NothingIsPostedWithoutAnEnabledRobot) {
    Robot off = kWeComRobot;
    off.enabled = false;
    store({{0, off}});
    PostBriefing(form, messages, dir.path(), {});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(shownText(0), "还没有启用的群机器人：请先在菜单“工具 → 群机器人”里填写地址并启用。");
    EXPECT_TRUE(site.server.requests().empty());
}

// The boxes as the window opens hold design texts, not a briefing: the group never gets them.
TEST_F(PostBriefingTest, NothingIsPostedBeforeThereIsABriefing) {
    const std::string weatherHint = "Dawnquill头部";
    const std::string newsHint = "Dawnquill提示：确认好新闻条数-选择新闻类别-再点新闻预览";
    const struct {
        const char* name;
        std::string weather;
        std::string news;
    } cases[] = {
        {"empty boxes", "", "  "},
        {"the window as it opens", weatherHint, newsHint},
        {"weather previewed, news not yet", "北京 晴\r\n", newsHint},
        {"news previewed, the weather box untouched", weatherHint + "\r\n", "1、新闻\r\n"},
        {"a line typed after the news hint", "北京 晴\r\n", newsHint + "\r\n补充"},
    };
    store({{0, kWeComRobot}});
    for (const auto& c : cases) {
        // The list is cleared each round, so index 0 is always the current row's message.
        messages.shown.clear();
        form.setText(controls::kWeatherBox, Utf8ToAnsi(c.weather));
        form.setText(controls::kNewsBox, Utf8ToAnsi(c.news));
        PostBriefing(form, messages, dir.path(), {});
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(shownText(0), "还没有可以发送的晨报：请先预览或一键生成。") << c.name;
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning) << c.name;
    }
    EXPECT_TRUE(site.server.requests().empty());
}

// A picture reaches the robots that take pictures; one that cannot is skipped, which is
// information, not an error. Only a robot that should have taken it and did not is an error.
TEST_F(PostBriefingTest, ARobotThatCannotTakePicturesIsSkippedNotFailed) {
    const struct {
        const char* name;
        std::vector<std::pair<int, Robot>> robots;
        std::string said;
        MessageIcon icon;
    } cases[] = {
        {"one takes it, one skips it",
         {{0, kWeComRobot}, {1, kDingTalkRobot}},
         "机器人1（企业微信）：已发送，共 1 条消息。\n"
         "机器人2（钉钉）：跳过。这种机器人不能直接接收图片。",
         MessageIcon::Information},
        {"every robot skips it", {{1, kDingTalkRobot}},
         "机器人2（钉钉）：跳过。这种机器人不能直接接收图片。", MessageIcon::Warning},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        RobotList list;
        for (const auto& [slot, robot] : c.robots) list[static_cast<std::size_t>(slot)] = robot;
        ASSERT_EQ(SaveRobots(dir.path(), list), "");
        // The picture is just the bytes "jpeg". Across both rows only the kWeComRobot path is sent
        // it, which gives the single request counted at the end.
        PostPictureToGroup("jpeg", messages, dir.path(), {});
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(shownText(0), c.said) << c.name;
        EXPECT_EQ(messages.shown[0].icon, c.icon) << c.name;
    }
    EXPECT_EQ(site.server.requests().size(), 1u);  // the WeCom robot's picture
}

// A directory where the robot file belongs is named with the reason; nothing is posted and
// nothing aborts, in the window and in the unattended run.
TEST_F(PostBriefingTest, AnUnreadableRobotFileIsNamedAndNothingIsPosted) {
    // A folder is created where the robot file belongs, which makes the file unreadable. All three
    // entry points must name that path and post nothing.
    const std::string path = RobotFilePath(dir.path());
    std::filesystem::create_directory(path);
    PostBriefing(form, messages, dir.path(), {});
    PostPictureToGroup("jpeg", messages, dir.path(), {});
    std::ostringstream log;
    EXPECT_FALSE(PostBriefingUnattended(Utf8ToAnsi("早安"), dir.path(), log));

    const std::string said = "群机器人没有发送：无法读取 " + path + "：这是一个文件夹";
    // Both window entry points show the same error text. The unattended run writes a differently
    // worded line to the log and returns false.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(shownText(0), said);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(shownText(1), said);
    EXPECT_EQ(log.str(), "群机器人：没有发送。无法读取 " + path + "：这是一个文件夹\n");
    EXPECT_TRUE(site.server.requests().empty());
}

// A robot file others may read is made private before the post, and the user is told.
TEST_F(PostBriefingTest, ARobotFileOthersMayReadIsMadePrivateAndSaidSo) {
    // After saving, the file is opened up to 0644. PostBriefing sets it back to 0600 before
    // posting and reports this in its own first message, ahead of the delivery report.
    store({{0, kWeComRobot}});
    const std::string path = RobotFilePath(dir.path());
    ::chmod(path.c_str(), 0644);
    PostBriefing(form, messages, dir.path(), {});
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(shownText(0), path + " 其他用户也能读取（权限 0644），已改为只有你能读写（0600）。");
    EXPECT_EQ(shownText(1), "机器人1（企业微信）：已发送，共 1 条消息。");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    ::chmod(path.c_str(), 0640);
    // The file is loosened again to 0640 so the unattended path can be checked as well. Its notice
    // must be the first line of the log.
    std::ostringstream log;
    EXPECT_TRUE(PostBriefingUnattended(Utf8ToAnsi("早安"), dir.path(), log));
    const std::string notice =
        "群机器人：" + path + " 其他用户也能读取（权限 0640），已改为只有你能读写（0600）。\n";
    EXPECT_EQ(log.str().find(notice), 0u) << log.str();
}

// One log stream collects both runs. The second run adds the refusing robot in slot 1, which must
// return false and leave that robot's failure in the log.
TEST_F(PostBriefingTest, UnattendedPostLogsEachRobotAndFailsOnARefusal) {
    std::ostringstream log;
    store({{0, kWeComRobot}});
    EXPECT_TRUE(PostBriefingUnattended(Utf8ToAnsi("早安"), dir.path(), log));
    store({{0, kWeComRobot}, {1, kDingTalkRobot}});
    EXPECT_FALSE(PostBriefingUnattended(Utf8ToAnsi("早安"), dir.path(), log));
    EXPECT_NE(log.str().find("机器人2（钉钉）：没有发送。"), std::string::npos) << log.str();
}

}  // namespace
}  // namespace dq::robots
