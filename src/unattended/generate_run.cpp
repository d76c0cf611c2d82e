/*
 * Builds the one-click briefing on a form that is never shown. The design form gets the saved
 * choices and is checked for a city and a news source. The shared briefing code then rebuilds it,
 * while a StreamMessages object turns its messages into lines on err and keeps them. After writing
 * and posting, the run's outcome is read back from the failure messages that were said, and the
 * exit status follows a fixed precedence.
 */
#include "unattended/generate_run.h"

#include <filesystem>

#include "briefing/briefing.h"
#include "briefing/saved_choices.h"
#include "content/news_catalogue.h"
#include "forms/control_names.h"
#include "forms/message_texts.h"
#include "robots/post_briefing.h"
#include "storage/own_presets.h"
#include "text/encoding.h"
#include "unattended/design_form.h"
#include "unattended/exit_status.h"
#include "unattended/stream_messages.h"

namespace dq {
namespace {

// Why the saved presets cannot give a briefing; empty when they can.
std::string MissingChoice(const Form& form, const WorkbenchState& state) {
    // Checked in this order, so only the first missing choice is reported.
    if (form.text(controls::kCity).empty()) return "the presets name no city (城镇)";
    const std::optional<NewsRequest> source = ChosenNewsSource(form, state);
    if (!source) return "the saved news page has no chosen source";
    // A chosen custom source whose address is still empty counts as not chosen.
    if (source->address.empty()) return "no custom news source has been chosen";
    return {};
}

std::string ProgressLine(BriefingStep step, const Form& form, const WorkbenchState& state) {
    switch (step) {
        case BriefingStep::Weather:
            return "weather… " + AnsiToUtf8(form.text(controls::kCity));
        case BriefingStep::News: {
            const std::optional<NewsRequest> source = ChosenNewsSource(form, state);
            // Without a source the line ends after the dots.
            return "news… " + (source ? AnsiToUtf8(source->address) : std::string());
        }
        case BriefingStep::Quote:
            return "quote…";
    }
    return {};
}

}  // namespace

int RunGenerate(const GenerateOptions& options, std::ostream& out, std::ostream& err) {
    StreamMessages report(err);
    const PresetStore presets(options.directory);
    PlainForm form = MainWindowAsDesigned();
    WorkbenchState state;
    RestoreSavedChoices(form, state, report, presets);
    RestoreInterfaceRow(form, presets);

    if (const std::string missing = MissingChoice(form, state); !missing.empty()) {
        report.note("dawnquill: " + missing + " in " + presets.path() +
                      "; choose it in the window and press 保存预设");
        return exit_status::kNothingToBuild;
    }
    const bool rebuilt = RebuildBriefing(form, state, report, [&](BriefingStep step) {
        report.note(ProgressLine(step, form, state));
    });
    // A failed rebuild also counts as nothing to build: nothing is written or posted.
    if (!rebuilt) return exit_status::kNothingToBuild;

    bool written = false;
    if (options.print) {
        out << AnsiToUtf8(BriefingText(form)) << std::flush;
        // The stream's state after the flush tells whether the bytes went out; a failed write or
        // flush leaves it false.
        written = static_cast<bool>(out);
        if (!written) report.note("dawnquill: the briefing could not be written to standard output");
    } else {
        const std::string path =
            options.output.empty()
                ? (std::filesystem::path(options.directory) / "wx.txt").string()
                : options.output;
        // The default file sits in the run directory; an --output path is used as given.
        written = WriteBriefing(form, report, path);
        if (written) report.note("written " + path);
    }
    if (written) report.showSuccess();
    // The failures are known only from the messages said, compared as GBK texts with the ones the
    // news and weather code shows.
    const bool newsFailed =
        report.said(messages::PatternFailed()) || report.said(messages::NothingMatched());
    const bool weatherFailed =
        report.said(messages::WeatherNotFound()) || report.said(messages::WeatherPatternFailed());
    // A briefing without its news (the weather, two separators and the quote) is no briefing
    // for the group; the file still gets it, as the window's one click would write it.
    bool posted = true;
    if (options.post && newsFailed)
        report.note("群机器人：新闻没有取到，晨报没有发送。");
    else if (options.post)
        posted = robots::PostBriefingUnattended(BriefingText(form), options.directory, err);

    // Precedence: a failed write hides every later failure. Example: weather failed and a robot
    // refused gives 5. A news failure never gives 5, since no post is tried then and posted stays
    // true.
    if (!written) return exit_status::kNotWritten;
    if (newsFailed) return exit_status::kNewsFailed;
    if (!posted) return exit_status::kNotPosted;
    if (weatherFailed) return exit_status::kWeatherFailed;
    return exit_status::kDone;
}

}  // namespace dq
