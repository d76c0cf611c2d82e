/*
 * Loads and saves the three robot slots in one INI file in the given directory, with one "robotN"
 * section per slot holding kind, webhook, secret and enabled keys. LoadRobots first makes a file
 * that group or others can read private, then reads every slot; a missing key gives an off WeCom
 * slot. SaveRobots checks every slot before it touches the file, then sets only its own keys in
 * the existing document and replaces the file atomically.
 */
#include "robots/robot_settings.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <utility>

#include "storage/atomic_file.h"
#include "storage/file_writing.h"
#include "storage/ini_document.h"
#include "storage/whole_file_read.h"

namespace dq::robots {
namespace {

constexpr char kFileName[] = "群机器人.ini";  // UTF-8 on this file system
constexpr unsigned kPrivateMode = 0600;       // the file holds secrets

constexpr std::string_view kKindKey = "kind";
constexpr std::string_view kWebhookKey = "webhook";
constexpr std::string_view kSecretKey = "secret";
constexpr std::string_view kEnabledKey = "enabled";

struct KindEntry {
    RobotKind kind;
    std::string_view stored;  // the value of the kind key
    std::string_view shown;
};
constexpr KindEntry kKinds[] = {
    {RobotKind::WeCom, "wecom", "企业微信"},
    {RobotKind::DingTalk, "dingtalk", "钉钉"},
    {RobotKind::Feishu, "feishu", "飞书"},
};

// kKinds has an entry for each of the three RobotKind values, so the search always finds one and
// the dereference stays in range.
const KindEntry& EntryOf(RobotKind kind) {
    return *std::find_if(std::begin(kKinds), std::end(kKinds),
                         [&](const KindEntry& entry) { return entry.kind == kind; });
}

// An unknown or absent stored kind reads as WeCom, the kind that carries no secret.
RobotKind KindFromStored(std::string_view stored) {
    for (const KindEntry& entry : kKinds)
        if (entry.stored == stored) return entry.kind;
    return RobotKind::WeCom;
}

// Slots are 0-based in code and 1-based in the file: slot 0 is section "robot1".
std::string SectionOf(int slot) { return "robot" + std::to_string(slot + 1); }

// Why the file at path cannot be read, in a sentence naming it; empty when it can be (or is
// missing, which reads as empty).
std::string ReadFile(const std::string& path, std::string& content) {
    const std::string reason = ReadWholeFile(path, content);
    return reason.empty() ? reason : "无法读取 " + path + "：" + reason;
}

// Keeps only the permission and special bits, so a regular file with st_mode 0100644 prints as
// "0644".
std::string OctalMode(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// The file holds webhook keys and secrets: one that group or others may read (copied in, or
// written by hand) is made private before it is used. Sets the notice, or the problem when
// the mode cannot be changed.
void KeepPrivate(const std::string& path, StoredRobots& stored) {
    // A missing file, one that is not regular, or one with no group or other bits is left
    // untouched.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        (status.st_mode & 077) == 0)
        return;
    // Clears every group and other bit but keeps the owner's bits and the special bits: 0644
    // becomes 0600 and 0755 becomes 0700.
    const mode_t tightened = status.st_mode & 07700;
    const std::string was = path + " 其他用户也能读取（权限 " + OctalMode(status.st_mode) + "）";
    // On failure only problem is set, which bars posting; LoadRobots still reads the robots so the
    // window can save them again with mode 0600.
    if (::chmod(path.c_str(), tightened) != 0) {
        stored.problem = was + "，又无法改为只有你能读写：" + file_writing::Reason(errno) +
                         "。请在“工具 → 群机器人”里重新保存。";
        return;
    }
    stored.notice = was + "，已改为只有你能读写（" + OctalMode(tightened) + "）。";
}

// Accepts only bytes 0x21 to 0x7E, so spaces, control characters and UTF-8 bytes fail; an empty
// text passes.
bool PrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

}  // namespace

std::string_view KindName(RobotKind kind) { return EntryOf(kind).shown; }

bool KindSigns(RobotKind kind) { return kind != RobotKind::WeCom; }

std::string RobotFilePath(const std::string& directory) { return directory + "/" + kFileName; }

StoredRobots LoadRobots(const std::string& directory) {
    StoredRobots stored;
    const std::string path = RobotFilePath(directory);
    // Runs before the read, so the notice or problem reaches the caller even when the read then
    // fails.
    KeepPrivate(path, stored);
    std::string content;
    if (std::string unreadable = ReadFile(path, content); !unreadable.empty()) {
        // A read failure replaces any problem from KeepPrivate and leaves every slot at its
        // defaults.
        stored.problem = std::move(unreadable);
        return stored;
    }
    const IniDocument document(content);
    RobotList& robots = stored.robots;
    for (int slot = 0; slot < kRobotSlots; ++slot) {
        const std::string section = SectionOf(slot);
        const auto read = [&](std::string_view key) {
            return document.value(section, key).value_or(Text{});
        };
        Robot& robot = robots[static_cast<std::size_t>(slot)];
        robot.kind = KindFromStored(read(kKindKey));
        robot.webhook = read(kWebhookKey);
        robot.secret = KindSigns(robot.kind) ? read(kSecretKey) : std::string();
        // Only the exact value "1" turns a slot on; any other value, or a missing key, leaves it
        // off.
        robot.enabled = read(kEnabledKey) == "1";
    }
    return stored;
}

std::string RobotProblem(const Robot& robot) {
    // The character checks come before the enabled check, so even a slot that is off must hold
    // printable ASCII.
    if (!PrintableAscii(robot.webhook)) return "机器人地址只能由英文字母、数字和符号组成，不能有空格。";
    if (!PrintableAscii(robot.secret)) return "签名密钥只能由英文字母、数字和符号组成，不能有空格。";
    if (!robot.enabled) return {};
    if (robot.webhook.empty()) return "启用的机器人还没有填写地址。";
    // The address carries the robot's key: it never goes out unencrypted.
    if (!robot.webhook.starts_with("https://")) return "机器人地址必须以 https:// 开头。";
    return {};
}

std::string SaveRobots(const std::string& directory, const RobotList& robots) {
    // Every slot is checked before the file is read, so one bad slot leaves the file as it was.
    // The message numbers slots from 1, e.g. "机器人2：…".
    for (int slot = 0; slot < kRobotSlots; ++slot) {
        const std::string problem = RobotProblem(robots[static_cast<std::size_t>(slot)]);
        if (!problem.empty()) return "机器人" + std::to_string(slot + 1) + "：" + problem;
    }
    const std::string path = RobotFilePath(directory);
    std::string content;
    // The current content is loaded so that sections and keys this code does not set survive the
    // rewrite. A file that cannot be read stops the save before anything is written.
    if (std::string problem = ReadFile(path, content); !problem.empty()) return problem;
    IniDocument document(content);
    for (int slot = 0; slot < kRobotSlots; ++slot) {
        const Robot& robot = robots[static_cast<std::size_t>(slot)];
        const std::string section = SectionOf(slot);
        document.set(section, kKindKey, EntryOf(robot.kind).stored);
        document.set(section, kWebhookKey, robot.webhook);
        document.set(section, kSecretKey, KindSigns(robot.kind) ? robot.secret : std::string());
        document.set(section, kEnabledKey, robot.enabled ? "1" : "0");
    }
    // kPrivateMode (0600) is passed to the atomic write, so the rewritten file is readable only by
    // its owner.
    return WriteFileAtomically(path, document.content(), kPrivateMode);
}

}  // namespace dq::robots
