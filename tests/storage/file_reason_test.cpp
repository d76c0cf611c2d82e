// The reason of a failed write, as the user reads it: in Chinese for the failures a write
// meets, the system's own words with the number for any other.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "storage/atomic_file.h"
#include "storage/file_writing.h"
#include "support/case_name.h"

namespace dq {
namespace {

struct KnownReason {
    const char* name;
    int error;
    const char* reason;
};

class FileReason : public ::testing::TestWithParam<KnownReason> {};

TEST_P(FileReason, IsSaidInChinese) {
    EXPECT_EQ(file_writing::Reason(GetParam().error), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Errors, FileReason,
                         ::testing::Values(KnownReason{"NoPermission", EACCES, "没有权限"},
                                           KnownReason{"DiskFull", ENOSPC, "磁盘空间不足"},
                                           KnownReason{"ReadOnlyDisk", EROFS, "磁盘只读"},
                                           KnownReason{"Missing", ENOENT, "文件或文件夹不存在"}),
                         testing::CaseName<KnownReason>);

TEST(FileReasonOther, KeepsTheSystemsWordsAndTheNumber) {
    EXPECT_EQ(file_writing::Reason(EXDEV), std::string(std::strerror(EXDEV)) + "（错误 " + std::to_string(EXDEV) + "）");
}

TEST(FileReasonOfAWrite, AFolderThatIsNotThereIsSaidInChinese) {
    const auto path = std::filesystem::temp_directory_path() / "dq-no-such-folder-25" / "a.txt";
    EXPECT_EQ(WriteFileAtomically(path.string(), "x"), "文件或文件夹不存在");
}

}  // namespace
}  // namespace dq
