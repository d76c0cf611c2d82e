/*
 * Tests the source repairs file, a JSON object that maps a radio name to a repair. A repair holds
 * an address, a pattern, a UTF-8 flag, a link group and a title group. Save and Remove take a data
 * directory and a radio name, and return an empty string on success or a reason on failure. Load
 * returns a value that tests false when the entry is missing or unusable. The parameterized suites
 * seed the file by hand: an unreadable file must block every change and stay byte for byte as it
 * was, while one malformed entry is skipped and the others still load.
 */
#include "storage/source_repairs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/presets_temp_dir.h"
#include "support/case_name.h"
#include "text/encoding.h"

namespace dq {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// The fields are in the same order as the JSON members: address, pattern, UTF-8 flag, link group,
// title group.
const SourceRepair kPortal{"https://new.example.cn/", Utf8ToAnsi("<h3>(.*?)</h3>#引号"), true, 0,
                           1};
const SourceRepair kFeed{"https://feeds.example.cn/rss.xml", "", false, 1, 2};

TEST(SourceRepairs, ASavedRepairIsReadBackAndKeepsTheOthers) {
    TempDir dir;
    EXPECT_FALSE(LoadSourceRepair(dir.path(), "单选框_综合"));
    EXPECT_EQ(SaveSourceRepair(dir.path(), "单选框_综合", kPortal), "");
    // Two entries under different radio names share one file.
    EXPECT_EQ(SaveSourceRepair(dir.path(), "单选框_知乎", kFeed), "");
    EXPECT_EQ(LoadSourceRepair(dir.path(), "单选框_综合"), kPortal);
    EXPECT_EQ(LoadSourceRepair(dir.path(), "单选框_知乎"), kFeed);
    // Readable by the user: UTF-8, the pattern as typed.
    EXPECT_NE(ReadBytes(SourceRepairsPath(dir.path())).find("<h3>(.*?)</h3>#引号"),
              std::string::npos);

    EXPECT_EQ(RemoveSourceRepair(dir.path(), "单选框_综合"), "");
    EXPECT_FALSE(LoadSourceRepair(dir.path(), "单选框_综合"));
    EXPECT_EQ(LoadSourceRepair(dir.path(), "单选框_知乎"), kFeed);

    const std::string before = ReadBytes(SourceRepairsPath(dir.path()));
    // Removing an entry that is not there succeeds and leaves the file's bytes as they were.
    EXPECT_EQ(RemoveSourceRepair(dir.path(), "单选框_综合"), "");  // nothing to remove
    EXPECT_EQ(ReadBytes(SourceRepairsPath(dir.path())), before);
}

// An empty directory string means no file is looked up at all.
TEST(SourceRepairs, NoDirectoryReadsNoRepair) { EXPECT_FALSE(LoadSourceRepair("", "单选框_综合")); }

struct Unreadable {
    const char* name;
    const char* content;  // nullptr: a directory stands at the file's path
};

// Truncated JSON, an array where an object belongs, and a directory at the file's path.
const Unreadable kUnreadable[] = {
    {"NotJson", "{\"单选框_综合\": {\"address\": "},
    {"NotAnObject", "[1, 2]"},
    {"ADirectory", nullptr},
};

class UnreadableRepairs : public ::testing::TestWithParam<Unreadable> {};

// What stands at path: a directory, or a file's bytes.
std::string Snapshot(const std::string& path) {
    return std::filesystem::is_directory(path) ? "(a directory)" : ReadBytes(path);
}

// The built-in entry is used, the user is told why, and saving never replaces the file, so
// that repairs a hand edit broke can still be mended.
TEST_P(UnreadableRepairs, AreNotUsedAndNotReplaced) {
    TempDir dir;
    const std::string path = SourceRepairsPath(dir.path());
    if (GetParam().content == nullptr) {
        std::filesystem::create_directory(path);
    } else {
        WriteBytes(path, GetParam().content);
    }
    const std::string before = Snapshot(path);
    EXPECT_FALSE(LoadSourceRepair(dir.path(), "单选框_综合"));
    // SourceRepairsProblem gives the reason for the user; a non-empty result shows the file was
    // judged unusable.
    EXPECT_NE(SourceRepairsProblem(dir.path()), "");
    // Both kinds of change are refused rather than overwriting the file.
    EXPECT_NE(SaveSourceRepair(dir.path(), "单选框_综合", kPortal), "");
    EXPECT_NE(RemoveSourceRepair(dir.path(), "单选框_综合"), "");
    EXPECT_EQ(Snapshot(path), before);
    EXPECT_FALSE(LoadSourceRepair(dir.path(), "单选框_综合"));
}

INSTANTIATE_TEST_SUITE_P(Repairs, UnreadableRepairs, ::testing::ValuesIn(kUnreadable),
                         testing::CaseName<Unreadable>);

struct BadRepair {
    const char* name;
    const char* member;  // the repair of 单选框_综合 as JSON
};

// Each entry breaks one rule: the address is not text, utf8 is not a boolean, titleGroup is 0,
// linkGroup is 100, or pattern is missing.
const BadRepair kBadRepairs[] = {
    {"AddressNotText",
     R"({"address": 1, "pattern": "", "utf8": true, "linkGroup": 1, "titleGroup": 2})"},
    {"Utf8NotAFlag",
     R"({"address": "a", "pattern": "", "utf8": "yes", "linkGroup": 1, "titleGroup": 2})"},
    {"NoTitleGroup",
     R"({"address": "a", "pattern": "", "utf8": true, "linkGroup": 1, "titleGroup": 0})"},
    {"GroupTooLarge",
     R"({"address": "a", "pattern": "", "utf8": true, "linkGroup": 100, "titleGroup": 2})"},
    {"MemberMissing", R"({"address": "a", "utf8": true, "linkGroup": 1, "titleGroup": 2})"},
};

class BadRepairs : public ::testing::TestWithParam<BadRepair> {};

TEST_P(BadRepairs, AreIgnoredAndTheOthersStillCount) {
    TempDir dir;
    // The second entry is valid and must still load alongside the broken one.
    WriteBytes(
        SourceRepairsPath(dir.path()),
        std::string(R"({"单选框_综合": )") + GetParam().member +
            R"(, "单选框_知乎": {"address": "b", "pattern": "", "utf8": false, "linkGroup": 0, "titleGroup": 1}})");
    EXPECT_FALSE(LoadSourceRepair(dir.path(), "单选框_综合"));
    // A link group of 0 is accepted, unlike a title group of 0.
    EXPECT_EQ(LoadSourceRepair(dir.path(), "单选框_知乎"), (SourceRepair{"b", "", false, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Repairs, BadRepairs, ::testing::ValuesIn(kBadRepairs),
                         testing::CaseName<BadRepair>);

}  // namespace
}  // namespace dq
