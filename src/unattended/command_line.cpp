/*
 * Parses the arguments into a mode and the generate options, then runs a windowless mode, or
 * returns nothing so the caller opens the window. Qt's own options are recognised and skipped, so
 * they neither fail the parse nor change the mode; any other unknown argument fails it. The first
 * --help or --version ends the parse at once and wins over anything after it, even an argument
 * that would be refused. Whether options fit together is checked only after every argument has
 * been seen.
 */
#include "unattended/command_line.h"

#include <string_view>

#include "storage/run_directory.h"
#include "unattended/check_run.h"
#include "unattended/exit_status.h"
#include "unattended/generate_run.h"

#ifndef DQ_VERSION
#error "DQ_VERSION names the program's version"
#endif

namespace dq {
namespace {

// Matched with starts_with, so "--output=" with nothing after it reaches the empty-name check in
// the parser.
constexpr std::string_view kOutputPrefix = "--output=";

// The options Qt's application object takes off the command line itself (QGuiApplication's
// and QApplication's, as their documentation lists them), with one dash or two; those of the
// first list take a value, as the next argument or after "=".
constexpr std::string_view kToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet",
    "qmljsdebugger"};
// These count only without "=value"; "-reverse=1" matches nothing and is refused as an unknown
// option.
constexpr std::string_view kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb"};

// The name of a toolkit-style option ("-style" or "--style" gives "style"), without a value
// given after "="; empty for other arguments.
std::string_view ToolkitName(std::string_view argument, bool& valueAttached) {
    // A lone "-" or "--" strips to an empty name and so is no toolkit option. Example:
    // "--style=fusion" loses two dashes, leaving "style=fusion"; the "=" sets valueAttached and
    // "style" is returned.
    if (!argument.starts_with('-') || argument.starts_with("---")) return {};
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = argument.find('=');
    valueAttached = equals != std::string_view::npos;
    return argument.substr(0, equals);
}

// How many arguments from index on belong to a toolkit option: 0 when arguments[index] is
// none, 1 for a flag or a value after "=", 2 for an option and its value; -1 for an option
// whose value is missing.
int ToolkitArguments(const std::vector<std::string>& arguments, std::size_t index) {
    bool valueAttached = false;
    const std::string_view name = ToolkitName(arguments[index], valueAttached);
    if (name.empty()) return 0;
    for (const std::string_view flag : kToolkitFlags)
        if (name == flag && !valueAttached) return 1;
    for (const std::string_view option : kToolkitOptionsWithValue) {
        if (name != option) continue;
        if (valueAttached) return 1;
        // Example: {"-style"} at index 0 gives -1, since no value follows; {"-style", "fusion"}
        // gives 2, and the next argument is taken as the value even if it starts with a dash.
        return index + 1 < arguments.size() ? 2 : -1;
    }
    return 0;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool outputGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--generate" || argument == "--check-sources") {
            const auto mode = argument == "--generate" ? CommandLine::Mode::Generate
                                                       : CommandLine::Mode::CheckSources;
            // Repeating the same mode flag is accepted; mixing the two fails at whichever comes
            // second.
            if (line.mode != CommandLine::Mode::Window && line.mode != mode)
                return {{}, "--generate and --check-sources exclude each other"};
            line.mode = mode;
        } else if (argument == "--help" || argument == "-h") {
            // Returns at once: later arguments, even invalid ones, are never read, and options
            // given earlier are not checked against this mode.
            line.mode = CommandLine::Mode::Help;
            return {line, {}};
        } else if (argument == "--version") {
            line.mode = CommandLine::Mode::Version;
            return {line, {}};
        } else if (argument == "--print") {
            line.print = true;
        } else if (argument == "--post") {
            line.post = true;
        } else if (argument == "--output" || argument.starts_with(kOutputPrefix)) {
            if (argument == "--output") {
                // --output as the last argument has no value. Otherwise the next argument is the
                // name whatever it looks like, "--print" included.
                if (i + 1 == arguments.size()) return {{}, "--output needs a file name"};
                line.output = arguments[++i];
            } else {
                line.output = std::string(argument.substr(kOutputPrefix.size()));
            }
            // Catches both "--output=" and an empty next argument. A later --output replaces an
            // earlier one.
            if (line.output.empty()) return {{}, "--output needs a file name"};
            outputGiven = true;
        } else if (const int taken = ToolkitArguments(arguments, i); taken > 0) {
            i += static_cast<std::size_t>(taken - 1);
        } else if (taken < 0) {
            return {{}, std::string(argument) + " needs a value"};
        } else if (argument.starts_with('-')) {
            return {{}, "unknown option " + std::string(argument)};
        } else {
            return {{}, "unexpected argument " + std::string(argument)};
        }
    }
    // Checked after the loop, so order does not matter: "--print --generate" is accepted.
    if ((outputGiven || line.print || line.post) && line.mode != CommandLine::Mode::Generate)
        return {{}, "--output, --print and --post go with --generate"};
    // --post goes with any destination, so only these two can clash.
    if (outputGiven && line.print) return {{}, "--output and --print exclude each other"};
    return {line, {}};
}

void PrintUsage(std::ostream& out) {
    out << "Usage: dawnquill [-platform NAME] [-style NAME] ...\n"
           "                 open the window (the options of Qt's applications are taken)\n"
           "       dawnquill --generate [--output PATH | --print] [--post]\n"
           "                 build the morning briefing from the saved presets without a window\n"
           "                 and write it to wx.txt (or PATH, or standard output as UTF-8);\n"
           "                 --post also posts it to every enabled group robot (群机器人.ini)\n"
           "       dawnquill --check-sources\n"
           "                 try every built-in news source and the chosen custom source and\n"
           "                 print what each gives\n"
           "       dawnquill --help | -h     this text\n"
           "       dawnquill --version       the version\n"
           "\n"
           "Exit status of --generate: 0 written; 2 the presets lack a city or a chosen news\n"
           "source; 3 the briefing could not be written; 4 the news extraction failed (nothing\n"
           "is posted); 5 a group robot refused the post or could not be reached; 6 the\n"
           "weather could not be read. The first of 3, 4, 5, 6 that applies wins.\n"
           "Exit status of --check-sources: 0 every built-in source matches; 1 one or more\n"
           "match nothing.\n"
           "Exit status 64: the command line was not understood.\n";
}

std::optional<int> RunWithoutWindow(const std::vector<std::string>& arguments, std::ostream& out,
                                    std::ostream& err) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.line) {
        err << "dawnquill: " << parsed.error << "\n";
        PrintUsage(err);
        // The reason and the usage both go to err, so a refused unattended run leaves them in its
        // log and opens no window.
        return exit_status::kUsage;
    }
    const CommandLine& line = *parsed.line;
    switch (line.mode) {
        case CommandLine::Mode::Help:
            PrintUsage(out);
            return exit_status::kDone;
        case CommandLine::Mode::Version:
            out << "dawnquill " << DQ_VERSION << "\n";
            return exit_status::kDone;
        case CommandLine::Mode::Generate:
            return RunGenerate({RunDirectory(), line.output, line.print, line.post}, out, err);
        case CommandLine::Mode::CheckSources:
            return RunCheckSources(RunDirectory(), out, err);
        case CommandLine::Mode::Window:
            break;
    }
    // Reached only in Window mode: no arguments, or Qt's options alone.
    return std::nullopt;
}

}  // namespace dq
