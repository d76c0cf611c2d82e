// The group robots the briefing is posted to: up to three, each a chat service, its webhook
// address, the signing secret (DingTalk and Feishu only) and whether it is on. They live in
// 群机器人.ini beside the preset file, a file of its own because it carries secrets: it is
// written with mode 0600 and holds ASCII only (addresses and secrets are ASCII).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dq::robots {

enum class RobotKind { WeCom, DingTalk, Feishu };

struct Robot {
    RobotKind kind = RobotKind::WeCom;
    std::string webhook;  // https://... as the chat service shows it
    std::string secret;   // empty: posts are not signed; never used for WeCom
    bool enabled = false;
};

inline constexpr int kRobotSlots = 3;
using RobotList = std::array<Robot, kRobotSlots>;

// The name the user sees for a kind: "企业微信", "钉钉", "飞书" (UTF-8).
std::string_view KindName(RobotKind kind);
// Whether robots of this kind sign their posts with a secret.
bool KindSigns(RobotKind kind);

// Where the robot file lives in directory.
std::string RobotFilePath(const std::string& directory);

// The robots of the robot file, and what the user must be told about the file (UTF-8).
struct StoredRobots {
    RobotList robots;     // as far as the file could be read
    std::string problem;  // why nothing may be posted from the file: it cannot be read, or
                          // others may read it and it could not be made private
    std::string notice;   // others could read the file and it has been made private
};

// The robots stored in directory; slots the file lacks (or a missing file) are empty and off.
// A secret stored for a WeCom robot is dropped. A file that group or others may read is made
// private (mode 0600) first; when that fails, its robots are read for the window to save them
// again (privately), but nothing may be posted from it.
StoredRobots LoadRobots(const std::string& directory);

// Why robot cannot be stored as it stands (UTF-8, for the user), or empty when it can. An empty
// slot that is off is fine; an enabled one needs an https address; addresses and secrets must
// be printable ASCII without spaces.
std::string RobotProblem(const Robot& robot);

// Writes every slot to the robot file in directory (mode 0600), keeping lines of the file it
// does not own. Returns an empty string on success, else the reason (UTF-8); the file is then
// left as it was (also when it cannot be read). Robots with a problem are not written: the
// first problem is returned.
std::string SaveRobots(const std::string& directory, const RobotList& robots);

}  // namespace dq::robots
