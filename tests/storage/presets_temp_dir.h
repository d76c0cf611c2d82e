// A fresh directory under the system's temporary directory, removed with everything in it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace dq::testing {

// Owns a uniquely named directory made by mkdtemp and deletes it, with everything in it, when
// destroyed; copying is disabled so that only one owner removes it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dq-presets-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place. If it fails, the test is marked failed but keeps
        // running with the unchanged pattern.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        // Errors are ignored because a destructor must not throw.
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps CR LF as written; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // Creates the file or truncates it, then writes the bytes in binary mode.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace dq::testing
