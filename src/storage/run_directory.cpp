/*
 * Decides once per process where the program's files live. ProcessLayout gathers the facts
 * (program directory, install marker, write access, XDG_DATA_HOME and HOME) and passes them to
 * ChooseDataLayout, which alone makes the choice, so the choice can be tried with any inputs. The
 * result is held in a function-local static, so RunDirectory and PortableLayout always report the
 * same layout.
 */
#include "storage/run_directory.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace dq {
namespace {

namespace fs = std::filesystem;

// The preset file and the source database; their names on disk (UTF-8).
constexpr std::array<std::string_view, 2> kCarriedOver = {"配置文件.ini", "Sorvane.db"};

// An unset and an empty variable both give an empty string, which DataHome treats alike.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The XDG base directory rules: a relative $XDG_DATA_HOME is ignored.
fs::path DataHome(const DataLayoutInputs& inputs) {
    // For example, XDG_DATA_HOME=data with HOME=/home/a gives /home/a/.local/share.
    if (!inputs.xdgDataHome.empty() && fs::path(inputs.xdgDataHome).is_absolute())
        return inputs.xdgDataHome;
    // Without an absolute home the empty path makes ChooseDataLayout fall back to the portable
    // layout.
    if (inputs.home.empty() || !fs::path(inputs.home).is_absolute()) return {};
    return fs::path(inputs.home) / ".local" / "share";
}

void CopyMissing(const fs::path& from, const fs::path& to) {
    for (const std::string_view name : kCarriedOver) {
        const fs::path source = from / name;
        const fs::path target = to / name;
        std::error_code error;
        // Failures go to error instead of throwing; a missing source or an existing target is
        // skipped, so nothing is overwritten.
        if (!fs::is_regular_file(source, error) || fs::exists(target, error)) continue;
        // A copy that fails leaves the program with no file there, as on a first start.
        fs::copy_file(source, target, fs::copy_options::skip_existing, error);
    }
}

const DataLayout& ProcessLayout() {
    // The lambda runs on the first call only; later calls return the cached layout.
    static const DataLayout layout = [] {
        const std::string program = ProgramDirectory();
        std::error_code error;
        const bool installed =
            fs::is_regular_file(fs::path(program) / DQ_INSTALL_MARKER_FROM_BINDIR, error);
        return ChooseDataLayout({program, installed, ::access(program.c_str(), W_OK) == 0,
                                 Environment("XDG_DATA_HOME"), Environment("HOME")});
    }();
    return layout;
}

}  // namespace

std::string ProgramDirectory() {
    std::error_code error;
    const auto exe = fs::read_symlink("/proc/self/exe", error);
    // When /proc/self/exe cannot be read, the current directory is used instead.
    if (error) return fs::current_path().string();
    return exe.parent_path().string();
}

std::span<const std::string_view> CarriedOverFiles() { return kCarriedOver; }

DataLayout ChooseDataLayout(const DataLayoutInputs& inputs) {
    const DataLayout portable{inputs.programDirectory, true};
    // An installed program goes to the data directory even when its own folder is writable.
    if (!inputs.installed && inputs.programDirectoryWritable) return portable;
    const fs::path home = DataHome(inputs);
    if (home.empty()) return portable;
    const fs::path directory = home / "dawnquill";
    std::error_code error;
    fs::create_directories(directory, error);
    // Any failure to create the folder, or anything at that path that is not a directory, falls
    // back to portable.
    if (error || !fs::is_directory(directory, error)) return portable;
    CopyMissing(inputs.programDirectory, directory);
    return {directory.string(), false};
}

std::string RunDirectory() { return ProcessLayout().directory; }

bool PortableLayout() { return ProcessLayout().portable; }

}  // namespace dq
