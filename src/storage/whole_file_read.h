// Reading a whole file, with every failure told apart from a file that is not there.
#pragma once

#include <string>

namespace dq {

// Reads the whole file at path into content. A missing file reads as empty content and no
// reason; any other failure (no permission, a directory where the file belongs) returns the
// reason in the user's words (file_writing::Reason, Chinese, UTF-8), with content empty.
std::string ReadWholeFile(const std::string& path, std::string& content);

}  // namespace dq
