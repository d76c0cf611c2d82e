// The POSIX steps that the whole-file writes share: writing every byte, the mode a new file
// gets, making a new name durable, the reason of a failure in the user's words, and the
// temporaries a writer makes, which a killed writer leaves behind for the next to remove.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace dq::file_writing {

// Writes all of bytes to fd, going on after interrupted writes; false (errno set) on failure.
bool WriteAll(int fd, std::string_view bytes);

// The mode a new file gets: mode less the process's umask, as open() would give.
mode_t NewFileMode(unsigned mode);

// Flushes the directory, so that a name just given to a file survives a crash. Failures are
// not reported: the file is in place already.
void SyncDirectory(const std::string& directory);

// The reason of a failed file operation, for the user, in Chinese (UTF-8): the reasons a
// write meets in words of our own, any other as the system gives it with its number.
std::string Reason(int error);

// The placeholder a temporary's pattern ends in (mkstemp's).
inline constexpr std::string_view kUniqueSuffix = "XXXXXX";

// A temporary file of the writer's own, created exclusively from pattern (ending in
// kUniqueSuffix) and locked for as long as the returned descriptor stays open; name is set
// to its path. -1 with errno set when none can be made. A writer keeps the descriptor open
// until the temporary's name is gone (renamed or unlinked).
int CreateLockedTemporary(const std::string& pattern, std::string& name);

// Removes the files in directory named prefix followed by six characters that no writer holds
// locked: temporaries of writers killed midway. A living writer's are left alone.
void RemoveStaleTemporaries(const std::string& directory, std::string_view prefix);

}  // namespace dq::file_writing
