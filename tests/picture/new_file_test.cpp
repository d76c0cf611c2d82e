// Writing under a free name: never replacing, never leaving a temporary file.
#include <gtest/gtest.h>

#include <ostream>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture/new_file.h"
#include "support/case_name.h"

namespace dq {
namespace {

// Reads the whole file as bytes. A missing file yields an empty string.
std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Write(const std::string& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement, before anything
    // reads the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every entry of directory, hidden ones included, sorted.
std::vector<std::string> Entries(const std::string& directory) {
    std::vector<std::string> names;
    // Hidden and System bring dot-prefixed temporaries into the list. Directories are left out
    // because only Files is asked for.
    for (const QString& name : QDir(QString::fromStdString(directory))
                                   .entryList(QDir::Files | QDir::Hidden | QDir::System,
                                              QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

struct FreeNameCase {
    const char* name;
    std::vector<std::string> existing;
    std::string expected;
};

// Failures name the case, not its bytes.
void PrintTo(const FreeNameCase& row, std::ostream* out) { *out << row.name; }

class FreeName : public ::testing::TestWithParam<FreeNameCase> {};

TEST_P(FreeName, TakesTheFirstFreeNameAndLeavesTheOthersAlone) {
    QTemporaryDir directory;
    const std::string dir = directory.path().toStdString();
    // Each existing file holds "old" plus its name, so any overwrite shows in its content.
    for (const std::string& name : GetParam().existing) Write(dir + "/" + name, "old " + name);

    // The stem and extension are passed separately. Taken names get "(n)" inserted before the
    // extension, starting at 2.
    const NewFile written = WriteNewFile(dir, "2024年5月6日8时", ".jpg", "new");

    EXPECT_EQ(written.error, "");
    EXPECT_EQ(written.path, dir + "/" + GetParam().expected);
    EXPECT_EQ(Read(written.path), "new");
    for (const std::string& name : GetParam().existing)
        EXPECT_EQ(Read(dir + "/" + name), "old " + name);
    std::vector<std::string> expected = GetParam().existing;
    expected.push_back(GetParam().expected);
    std::sort(expected.begin(), expected.end());
    // Comparing the full sorted listing catches any leftover temporary, hidden ones included.
    EXPECT_EQ(Entries(dir), expected);  // no temporary file left
}

// GapIsFilled has (3) taken but (2) free and expects (2), so the search takes the lowest free
// number, not one past the highest.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeName,
    ::testing::Values(
        FreeNameCase{"NewName", {}, "2024年5月6日8时.jpg"},
        FreeNameCase{"Taken", {"2024年5月6日8时.jpg"}, "2024年5月6日8时(2).jpg"},
        FreeNameCase{"TwoTaken", {"2024年5月6日8时.jpg", "2024年5月6日8时(2).jpg"},
                     "2024年5月6日8时(3).jpg"},
        FreeNameCase{"GapIsFilled", {"2024年5月6日8时.jpg", "2024年5月6日8时(3).jpg"},
                     "2024年5月6日8时(2).jpg"}),
    testing::CaseName<FreeNameCase>);

TEST(NewFile, AnExistingDirectoryEntryOfAnyKindIsNotReplaced) {
    QTemporaryDir directory;
    const std::string dir = directory.path().toStdString();
    // A directory holding the first name still counts as taken.
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("a.jpg")));

    const NewFile written = WriteNewFile(dir, "a", ".jpg", "new");

    EXPECT_EQ(written.path, dir + "/a(2).jpg");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(dir + "/a.jpg")).isDir());
}

TEST(NewFile, AMissingDirectoryIsReportedAndNothingIsWritten) {
    QTemporaryDir directory;
    // This directory does not exist, and the write must not create it.
    const std::string missing = directory.path().toStdString() + "/gone";

    const NewFile written = WriteNewFile(missing, "a", ".jpg", "new");

    EXPECT_EQ(written.path, "");
    EXPECT_EQ(written.error, "文件或文件夹不存在");
    EXPECT_TRUE(Entries(directory.path().toStdString()).empty());
}

// While it lives, files of this process cannot grow past limit bytes: a write beyond fails
// with EFBIG (the signal that would come with it is ignored).
class FileSizeLimit {
public:
    // The current limit is saved, and SIGXFSZ is ignored so that exceeding the limit fails the
    // write instead of ending the process. Only the soft limit is then lowered.
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Restores the saved limit and the previous handler.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t oldHandler_ = SIG_DFL;
};

TEST(NewFile, AFailedWriteIsReportedAndLeavesNothingBehind) {
    QTemporaryDir directory;
    const std::string dir = directory.path().toStdString();
    NewFile written;
    {
        // The 100-byte limit lasts only for the write, which exceeds it with 5000 bytes. It is
        // lifted again before the listing and the directory's removal.
        FileSizeLimit limit(100);
        written = WriteNewFile(dir, "a", ".jpg", std::string(5000, 'x'));
    }

    EXPECT_EQ(written.path, "");
    EXPECT_EQ(written.error, "文件太大");
    EXPECT_TRUE(Entries(dir).empty());  // the temporary file is gone
}

// Exports killed midway leave their temporaries: the next write in the directory removes
// them, but not the one a living writer holds locked, and not the picture a killed writer had
// already linked its temporary to.
TEST(NewFile, RemovesTemporariesOfKilledWritersButNotOfLiveOnes) {
    QTemporaryDir directory;
    const std::string dir = directory.path().toStdString();
    // Temporaries with the writer's prefix and no lock held count as leftovers of killed writers,
    // and both are removed.
    Write(dir + "/.dq-new-file-Ab12Cd", std::string(113'000, 'j'));
    Write(dir + "/.dq-new-file-Zz99Yy", "half a picture");
    // This one has the prefix but a different suffix; the expected listing keeps it.
    Write(dir + "/.dq-new-file-not-ours", "another name");
    Write(dir + "/晨报.jpg", "linked before the kill");
    // The hard link makes the temporary share its file with the finished picture. Removing the
    // temporary's name must leave the picture intact.
    ASSERT_EQ(::link((dir + "/晨报.jpg").c_str(), (dir + "/.dq-new-file-Hl1234").c_str()), 0);
    const std::string live = dir + "/.dq-new-file-Live00";
    Write(live, "being written");
    // An exclusive flock on an open descriptor marks a live writer. It is held across the write,
    // so that temporary must survive.
    const int fd = ::open(live.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    // The linked picture still holds the plain name, so the new file becomes the "(2)" name.
    const NewFile written = WriteNewFile(dir, "晨报", ".jpg", "new");

    EXPECT_EQ(written.error, "");
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{".dq-new-file-Live00",
                                                      ".dq-new-file-not-ours", "晨报(2).jpg",
                                                      "晨报.jpg"}));
    EXPECT_EQ(Read(dir + "/晨报.jpg"), "linked before the kill");
    EXPECT_EQ(Read(dir + "/晨报(2).jpg"), "new");
    ::close(fd);
}

TEST(NewFile, TheFileGetsTheModeOfANewFile) {
    QTemporaryDir directory;
    const NewFile written = WriteNewFile(directory.path().toStdString(), "a", ".jpg", "new");

    const auto permissions = QFileInfo(QString::fromStdString(written.path)).permissions();
    EXPECT_TRUE(permissions & QFileDevice::ReadOther);  // not mkstemp's private 0600
}

}  // namespace
}  // namespace dq
