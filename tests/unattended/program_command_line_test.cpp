// The program as a crontab line runs it: no display, no window system named. Arguments it does
// not understand give the usage and status 64, and --help, -h and --version answer on standard
// output; none of them opens a window, so none waits for a display or aborts without one.
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "storage/presets_temp_dir.h"

namespace dq {
namespace {

using testing::ReadBytes;
using testing::TempDir;

struct ProgramRun {
    int status = -1;  // the exit status; 128 + the signal when it was killed
    std::string out;
    std::string err;
};

ProgramRun RunProgram(const std::string& arguments) {
    TempDir dir;
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME='" + dir.path() +
        "' timeout 60 '" DQ_PROGRAM "' " + arguments + " >'" + dir.path() + "/out' 2>'" +
        dir.path() + "/err'";
    const int raw = std::system(command.c_str());
    ProgramRun run;
    if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    run.out = ReadBytes(dir.path() + "/out");
    run.err = ReadBytes(dir.path() + "/err");
    return run;
}

TEST(ProgramCommandLine, ArgumentsItDoesNotUnderstandGiveTheUsageAndStatus64) {
    for (const char* arguments :
         {"--frobnicate", "-x", "stray", "-platform", "--generate --bogus"}) {
        SCOPED_TRACE(arguments);
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.status, 64) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("dawnquill: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("Usage: dawnquill"), std::string::npos) << run.err;
    }
}

TEST(ProgramCommandLine, HelpAndVersionAnswerOnStandardOutput) {
    for (const char* help : {"--help", "-h"}) {
        const ProgramRun run = RunProgram(help);
        EXPECT_EQ(run.status, 0) << help << run.err;
        EXPECT_EQ(run.out.rfind("Usage: dawnquill", 0), 0u) << help;
        EXPECT_EQ(run.err, "") << help;
    }
    const ProgramRun version = RunProgram("--version");
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "dawnquill " DQ_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

}  // namespace
}  // namespace dq
