#include "picture/new_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "storage/file_writing.h"

namespace dq {
namespace {

using file_writing::CreateLockedTemporary;
using file_writing::kUniqueSuffix;
using file_writing::NewFileMode;
using file_writing::Reason;
using file_writing::RemoveStaleTemporaries;
using file_writing::SyncDirectory;

// Enough for every export of one second; a directory with more clashing names is refused.
constexpr int kMaxAttempts = 1000;

constexpr std::string_view kTemporaryPrefix = ".dq-new-file-";

// The writer's temporary file: locked while the writer lives (so that no other writer's sweep
// takes it for a killed writer's), and on every way out its name removed unless it has been
// renamed away, then the descriptor closed, which releases the lock.
class TemporaryFile {
public:
    TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
        ::close(fd_);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    void renamedAway() { path_.clear(); }

private:
    int fd_;
    std::string path_;
};

// Writes all bytes and flushes them to disk; 0 or the errno of the first failure.
int WriteAndSync(int fd, std::string_view bytes) {
    if (!file_writing::WriteAll(fd, bytes)) return errno;
    return ::fsync(fd) != 0 ? errno : 0;
}

// Gives the temporary file the name target unless target exists: 0, EEXIST or another errno.
int TakeName(TemporaryFile& temporary, const std::string& target) {
    if (::link(temporary.path().c_str(), target.c_str()) == 0) return 0;
    if (errno == EEXIST) return EEXIST;
    // File systems without hard links: the rename that refuses to replace.
    if (::renameat2(AT_FDCWD, temporary.path().c_str(), AT_FDCWD, target.c_str(),
                    RENAME_NOREPLACE) == 0) {
        temporary.renamedAway();
        return 0;
    }
    return errno;
}

}  // namespace

std::string FreeNameCandidate(const std::string& stem, const std::string& extension,
                              int attempt) {
    if (attempt <= 1) return stem + extension;
    return stem + "(" + std::to_string(attempt) + ")" + extension;
}

NewFile WriteNewFile(const std::string& directory, const std::string& stem,
                     const std::string& extension, std::string_view bytes) {
    // Exports killed midway leave their temporaries (whole pictures, at times) behind.
    RemoveStaleTemporaries(directory, kTemporaryPrefix);
    std::string name;
    const int fd = CreateLockedTemporary(
        directory + "/" + std::string(kTemporaryPrefix) + std::string(kUniqueSuffix), name);
    if (fd < 0) return {{}, Reason(errno)};
    TemporaryFile temporary(fd, name);
    if (::fchmod(fd, NewFileMode(0644)) != 0) return {{}, Reason(errno)};
    if (const int error = WriteAndSync(fd, bytes)) return {{}, Reason(error)};
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        const std::string target =
            directory + "/" + FreeNameCandidate(stem, extension, attempt);
        const int error = TakeName(temporary, target);
        if (error == EEXIST) continue;
        if (error != 0) return {{}, Reason(error)};
        SyncDirectory(directory);
        return {target, {}};
    }
    return {{}, Reason(EEXIST)};
}

}  // namespace dq
