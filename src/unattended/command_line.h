// The program's command line. Without options the window opens. The options:
//
//   dawnquill [toolkit options]        the window; the toolkit's own options (-platform NAME,
//                                      -style NAME, -reverse, ...) are left to it
//   dawnquill --generate [--output PATH | --print] [--post]
//                                      the morning briefing, no window; --post also posts it
//                                      to the enabled group robots
//   dawnquill --check-sources          every news source tried, as a table
//   dawnquill --help | -h              the usage, on standard output
//   dawnquill --version                the program's name and version
//
// Any other argument is refused with the usage on standard error and status 64, without a
// window: a typing error in a crontab line must not wait for a display.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dq {

struct CommandLine {
    enum class Mode { Window, Generate, CheckSources, Help, Version };
    Mode mode = Mode::Window;
    std::string output;  // --output PATH
    bool print = false;  // --print
    bool post = false;   // --post
};

// The parsed command line (arguments without the program name), or the reason it is not
// understood.
struct ParsedCommandLine {
    std::optional<CommandLine> line;
    std::string error;
};
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The help text.
void PrintUsage(std::ostream& out);

// Runs the mode without a window and returns its exit status; nothing for the window (no
// argument, or only the toolkit's options), which the caller then opens.
std::optional<int> RunWithoutWindow(const std::vector<std::string>& arguments, std::ostream& out,
                                    std::ostream& err);

}  // namespace dq
