/*
 * Tests how robot settings are kept on disk. LoadRobots reads the file named by RobotFilePath into
 * three slots plus a notice or a problem, SaveRobots writes them back and returns "" or an error
 * text, and RobotProblem judges one robot. The file must end up private (mode 0600), keep lines it
 * does not own, drop WeCom secrets and stay untouched when a save is refused. A directory in the
 * file's place is reported and never replaced.
 */
#include "robots/robot_settings.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "storage/presets_temp_dir.h"
#include "support/case_name.h"

namespace dq::robots {
namespace {

using dq::testing::ReadBytes;
using dq::testing::TempDir;
using dq::testing::WriteBytes;

// Permission bits of path, including the set-id and sticky bits, or 0 when stat fails, so a
// missing file never matches 0600.
unsigned ModeOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

// One robot of each kind; slot 1 is off and WeCom has no secret, so the round trips cover both
// states.
RobotList ThreeRobots() {
    RobotList robots;
    robots[0] = {RobotKind::WeCom, "https://qyapi.weixin.qq.com/cgi-bin/webhook/send?key=k1", "", true};
    robots[1] = {RobotKind::DingTalk, "https://oapi.dingtalk.com/robot/send?access_token=t2",
                 "SECd2", false};
    robots[2] = {RobotKind::Feishu, "https://open.feishu.cn/open-apis/bot/v2/hook/h3", "fs3", true};
    return robots;
}

// Compares the four stored fields slot by slot, tracing which slot failed.
void ExpectSame(const RobotList& got, const RobotList& want) {
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(got[i].kind, want[i].kind);
        EXPECT_EQ(got[i].webhook, want[i].webhook);
        EXPECT_EQ(got[i].secret, want[i].secret);
        EXPECT_EQ(got[i].enabled, want[i].enabled);
    }
}

TEST(RobotSettings, MissingFileGivesThreeEmptySlotsThatAreOff) {
    TempDir dir;
    for (const Robot& robot : LoadRobots(dir.path()).robots) {
        EXPECT_FALSE(robot.enabled);
        EXPECT_EQ(robot.webhook, "");
    }
}

TEST(RobotSettings, SavedRobotsComeBackInAPrivateFile) {
    TempDir dir;
    ASSERT_EQ(SaveRobots(dir.path(), ThreeRobots()), "");
    ExpectSame(LoadRobots(dir.path()).robots, ThreeRobots());
    // Owner read and write only.
    EXPECT_EQ(ModeOf(RobotFilePath(dir.path())), 0600u);
    EXPECT_EQ(RobotFilePath(dir.path()), dir.path() + "/群机器人.ini");
}

TEST(RobotSettings, AReadableOldFileBecomesPrivateAndKeepsForeignLines) {
    TempDir dir;
    const std::string path = RobotFilePath(dir.path());
    // A comment line and a partial section [robot2] (slot 1), with CRLF endings, left readable by
    // others.
    WriteBytes(path, "; my note\r\n[robot2]\r\nkind=dingtalk\r\n");
    ::chmod(path.c_str(), 0644);
    ASSERT_EQ(SaveRobots(dir.path(), ThreeRobots()), "");
    EXPECT_EQ(ModeOf(path), 0600u);
    // The comment line stays at the very start of the file.
    EXPECT_EQ(ReadBytes(path).rfind("; my note\r\n", 0), 0u);
    ExpectSame(LoadRobots(dir.path()).robots, ThreeRobots());
}

// A file others may read is made private as it is read, and the user is told.
TEST(RobotSettings, AFileOthersMayReadIsMadePrivateWhenLoaded) {
    TempDir dir;
    ASSERT_EQ(SaveRobots(dir.path(), ThreeRobots()), "");
    const std::string path = RobotFilePath(dir.path());
    ::chmod(path.c_str(), 0644);
    const StoredRobots stored = LoadRobots(dir.path());
    EXPECT_EQ(ModeOf(path), 0600u);
    // The notice names the path and the old mode; problem stays empty because the robots were
    // still read.
    EXPECT_EQ(stored.notice, path + " 其他用户也能读取（权限 0644），已改为只有你能读写（0600）。");
    EXPECT_EQ(stored.problem, "");
    ExpectSame(stored.robots, ThreeRobots());
    // The first load already made the file 0600, so a second load has nothing to report.
    EXPECT_EQ(LoadRobots(dir.path()).notice, "");  // said once
}

// A directory where the file belongs: named with the reason, nothing read, nothing written.
TEST(RobotSettings, ADirectoryInPlaceOfTheFileIsNamedAndNeverWritten) {
    TempDir dir;
    const std::string path = RobotFilePath(dir.path());
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    const StoredRobots stored = LoadRobots(dir.path());
    EXPECT_EQ(stored.problem, "无法读取 " + path + "：这是一个文件夹");
    for (const Robot& robot : stored.robots) EXPECT_FALSE(robot.enabled);
    // SaveRobots refuses with the same problem text rather than replacing the directory.
    EXPECT_EQ(SaveRobots(dir.path(), ThreeRobots()), stored.problem);
    struct stat info {};
    EXPECT_TRUE(::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

TEST(RobotSettings, WeComNeverKeepsASecret) {
    TempDir dir;
    RobotList robots = ThreeRobots();
    robots[0].secret = "stray";
    ASSERT_EQ(SaveRobots(dir.path(), robots), "");
    EXPECT_EQ(ReadBytes(RobotFilePath(dir.path())).find("stray"), std::string::npos);
    // A secret written into a WeCom section by hand is ignored on load; section [robot1] is slot
    // 0.
    WriteBytes(RobotFilePath(dir.path()), "[robot1]\r\nkind=wecom\r\nsecret=typed\r\n");
    EXPECT_EQ(LoadRobots(dir.path()).robots[0].secret, "");
}

struct ProblemCase {
    const char* name;
    Robot robot;
    bool refused;
};

class RobotProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(RobotProblemTest, RefusesWhatCannotBeStoredOrPosted) {
    const ProblemCase& c = GetParam();
    // RobotProblem gives "" for an acceptable robot and a reason otherwise.
    EXPECT_EQ(!RobotProblem(c.robot).empty(), c.refused);
}

// A space in the address is refused even for a robot that is off. Plain http and a missing address
// are refused for an enabled robot. A secret with a line break or Chinese text is refused.
INSTANTIATE_TEST_SUITE_P(
    Robots, RobotProblemTest,
    ::testing::Values(
        ProblemCase{"EmptyAndOff", {RobotKind::WeCom, "", "", false}, false},
        ProblemCase{"Https", {RobotKind::WeCom, "https://h/x?key=1", "", true}, false},
        ProblemCase{"EnabledWithoutAddress", {RobotKind::WeCom, "", "", true}, true},
        ProblemCase{"PlainHttp", {RobotKind::DingTalk, "http://h/x", "", true}, true},
        ProblemCase{"SpaceInAddress", {RobotKind::WeCom, "https://h/ x", "", false}, true},
        ProblemCase{"LineBreakInSecret", {RobotKind::Feishu, "https://h/x", "a\r\nb", true}, true},
        ProblemCase{"ChineseInSecret", {RobotKind::Feishu, "https://h/x", "密钥", true}, true}),
    testing::CaseName<ProblemCase>);

TEST(RobotSettings, ARobotWithAProblemIsNotWrittenAndTheFileStays) {
    TempDir dir;
    ASSERT_EQ(SaveRobots(dir.path(), ThreeRobots()), "");
    const std::string before = ReadBytes(RobotFilePath(dir.path()));
    RobotList robots = ThreeRobots();
    robots[2].secret = "a\nb";
    // The error starts with the robot's number counted from 1, here 3 for slot 2, and the file
    // keeps its earlier bytes.
    EXPECT_EQ(SaveRobots(dir.path(), robots).rfind("机器人3：", 0), 0u);
    EXPECT_EQ(ReadBytes(RobotFilePath(dir.path())), before);
}

}  // namespace
}  // namespace dq::robots
