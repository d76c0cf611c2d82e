#include "storage/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "storage/file_writing.h"

namespace dq {
namespace {

using file_writing::CreateLockedTemporary;
using file_writing::kUniqueSuffix;
using file_writing::NewFileMode;
using file_writing::Reason;
using file_writing::RemoveStaleTemporaries;
using file_writing::SyncDirectory;
using file_writing::WriteAll;

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr int kMaxLinkHops = 40;  // as the kernel allows

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links ends at (path itself when it is no link). Writing goes
// there, so the links stay links and their targets do not go stale.
std::string FollowLinks(std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer - 1);
        if (n < 0) return path;
        std::string target(buffer, static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : DirectoryOf(path) + "/" + target;
    }
    return path;
}

// An existing file without any write permission is the user's protection: it is refused
// even to a user (root) whom the system would let write.
bool Writable(const std::string& path, const struct stat& old) {
    return (old.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// The mode the replacing file gets: the old file's, never looser; a private mode also takes
// the group and other bits away.
mode_t KeptMode(const struct stat& old, unsigned mode) {
    mode_t kept = old.st_mode & 07777;
    if ((mode & 077) == 0) kept &= ~static_cast<mode_t>(077);
    return kept;
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned mode) {
    const std::string target = FollowLinks(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !Writable(target, old)) return Reason(EACCES);
    RemoveStaleTemporaries(DirectoryOf(target), BaseNameOf(target) + std::string(kTemporaryMark));

    std::string temporary;
    const int fd = CreateLockedTemporary(
        target + std::string(kTemporaryMark) + std::string(kUniqueSuffix), temporary);
    if (fd < 0) return Reason(errno);
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Reason(error);
    };
    if (::fchmod(fd, exists ? KeptMode(old, mode) : NewFileMode(mode)) != 0) return fail(errno);
    if (!WriteAll(fd, bytes)) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
    ::close(fd);  // releases the lock; the temporary's name is gone already
    SyncDirectory(DirectoryOf(target));
    return {};
}

}  // namespace dq
