#include "storage/file_writing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace dq::file_writing {

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t NewFileMode(unsigned mode) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(mode) & 07777 & ~mask;
}

void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The reasons a file write meets, in the words of the program's windows; any other in the
// system's words, with its number.
std::string Reason(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "没有权限";
        case ENOENT: return "文件或文件夹不存在";
        case ENOTDIR: return "路径中有一项不是文件夹";
        case EISDIR: return "这是一个文件夹";
        case EEXIST: return "文件已存在";
        case ENOSPC: return "磁盘空间不足";
        case EDQUOT: return "超出磁盘配额";
        case EROFS: return "磁盘只读";
        case EFBIG: return "文件太大";
        case ENAMETOOLONG: return "文件名太长";
        case ELOOP: return "符号链接层数太多";
        case EMFILE:
        case ENFILE: return "打开的文件太多";
        case EBUSY:
        case ETXTBSY: return "文件正被占用";
        case EIO: return "读写出错";
        default: return std::string(std::strerror(error)) + "（错误 " + std::to_string(error) + "）";
    }
}

// A cleaner may remove the temporary between its creation and its lock (it was not locked
// yet); the lock then holds a file without a name, and another is made.
int CreateLockedTemporary(const std::string& pattern, std::string& name) {
    for (;;) {
        name = pattern;
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        struct stat own {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &own) == 0 && own.st_nlink > 0) return fd;
        ::close(fd);
    }
}

// A temporary that can be locked has no writer any more.
void RemoveStaleTemporaries(const std::string& directory, std::string_view prefix) {
    DIR* listing = ::opendir(directory.c_str());
    if (listing == nullptr) return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || name.size() != prefix.size() + kUniqueSuffix.size())
            continue;
        const std::string stale = directory + "/" + std::string(name);
        const int fd = ::open(stale.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(stale.c_str());
        ::close(fd);
    }
    ::closedir(listing);
}

}  // namespace dq::file_writing
