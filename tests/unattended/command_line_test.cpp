/*
 * Tests how the command line is split between runs without a window and the normal windowed start.
 * ParseCommandLine turns the arguments into a mode, an output path and print and post flags, or
 * into an error text. RunWithoutWindow returns an exit status for the modes it handles, writing
 * usage to the error stream for refused arguments and help or version text to standard output. It
 * returns no value and prints nothing when the arguments hold only toolkit options, leaving the
 * window start to the caller.
 */
#include "unattended/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "unattended/exit_status.h"

namespace dq {
namespace {

using Mode = CommandLine::Mode;

TEST(CommandLine, ReadsTheOptionsOfTheRunsWithoutAWindow) {
    struct Case {
        std::vector<std::string> arguments;
        Mode mode;
        std::string output;
        bool print;
        // Defaulted so that rows which do not test post can leave it out.
        bool post = false;
    };
    // --output takes its value from the next argument or after an equals sign and may come before
    // --generate, --help overrides --generate, and toolkit options such as -platform offscreen
    // leave the mode at Window.
    const Case cases[] = {
        {{}, Mode::Window, "", false},
        {{"-platform", "offscreen"}, Mode::Window, "", false},
        {{"--generate"}, Mode::Generate, "", false},
        {{"--generate", "--print"}, Mode::Generate, "", true},
        {{"--output", "/tmp/a b.txt", "--generate"}, Mode::Generate, "/tmp/a b.txt", false},
        {{"--generate", "--output=today.txt"}, Mode::Generate, "today.txt", false},
        {{"--generate", "--help"}, Mode::Help, "", false},
        {{"--generate", "--post"}, Mode::Generate, "", false, true},
        {{"--post", "--output", "x.txt", "--generate"}, Mode::Generate, "x.txt", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
        ASSERT_TRUE(parsed.line) << parsed.error;
        EXPECT_EQ(parsed.line->mode, c.mode);
        EXPECT_EQ(parsed.line->output, c.output);
        EXPECT_EQ(parsed.line->print, c.print);
        EXPECT_EQ(parsed.line->post, c.post);
    }
}

TEST(CommandLine, RefusesWhatItDoesNotUnderstandWithUsageOnStandardError) {
    // --output needs a non-empty value and cannot be combined with --print, --print and --post are
    // refused without --generate, and unknown options, bare words and some toolkit-style forms
    // such as a lone -platform or -reverse=1 are refused as well.
    const std::vector<std::vector<std::string>> refused = {
        {"--generate", "--output"},
        {"--generate", "--output="},
        {"--generate", "--print", "--output", "x"},
        {"--print"},
        {"--post"},
        {"--check-sources", "--post"},
        {"--generate", "--frobnicate"},
        {"--frobnicate"},
        {"-x"},
        {"-"},
        {"today.txt"},
        {"-platform"},
        {"-style=fusion", "--versions"},
        {"-reverse=1"},
    };
    for (const auto& arguments : refused) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        std::ostringstream out, err;
        // A refusal returns kUsage and writes only to the error stream.
        EXPECT_EQ(RunWithoutWindow(arguments, out, err), exit_status::kUsage);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("Usage: dawnquill"), std::string::npos) << err.str();
    }
}

// Only toolkit options appear, so no status is returned and nothing is printed, leaving the window
// start to the caller.
TEST(CommandLine, LeavesTheWindowToTheToolkitWithoutOptionsOfOurs) {
    const std::vector<std::vector<std::string>> window = {
        {},
        {"-style", "fusion"},
        {"-platform", "offscreen", "-reverse"},
        {"--style=fusion", "-qwindowtitle", "晨报"},
    };
    for (const auto& arguments : window) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        std::ostringstream out, err;
        EXPECT_EQ(RunWithoutWindow(arguments, out, err), std::nullopt);
        EXPECT_EQ(out.str() + err.str(), "");
    }
}

// --help and -h print the same text, starting with the usage line and listing --version; --version
// prints the program name, the build's version macro and a newline, with the error stream left
// empty.
TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    for (const char* help : {"--help", "-h"}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunWithoutWindow({help}, out, err), exit_status::kDone) << help;
        EXPECT_EQ(out.str().find("Usage: dawnquill"), 0u) << help;
        EXPECT_NE(out.str().find("--version"), std::string::npos) << help;
        EXPECT_EQ(err.str(), "") << help;
    }
    std::ostringstream out, err;
    EXPECT_EQ(RunWithoutWindow({"--version"}, out, err), exit_status::kDone);
    EXPECT_EQ(out.str(), "dawnquill " DQ_VERSION "\n");
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace dq
