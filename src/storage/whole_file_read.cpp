/*
 * Reads a file whole with POSIX calls and treats a missing file as empty.
 */
#include "storage/whole_file_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "storage/file_writing.h"

namespace dq {

std::string ReadWholeFile(const std::string& path, std::string& content) {
    content.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // content is already empty here, so a missing file reads as empty.
    if (fd < 0) return errno == ENOENT ? std::string() : file_writing::Reason(errno);
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A read interrupted by a signal is retried.
            if (errno == EINTR) continue;
            const std::string reason = file_writing::Reason(errno);
            ::close(fd);
            // Bytes read before the failure are dropped.
            content.clear();
            return reason;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return {};
}

}  // namespace dq
