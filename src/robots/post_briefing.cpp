#include "robots/post_briefing.h"

#include <algorithm>
#include <optional>

#include "briefing/briefing.h"
#include "forms/control_names.h"
#include "forms/message_texts.h"
#include "robots/robot_post.h"
#include "text/encoding.h"
#include "text/gbk_literal.h"

namespace dq::robots {
namespace {

using namespace dq::literals;

bool AnyEnabled(const RobotList& robots) {
    for (const Robot& robot : robots)
        if (robot.enabled) return true;
    return false;
}

// The robots of the robot file in directory when any is enabled. What the user must hear is
// shown: that the file was made private, that it cannot be used and why, or that no robot is
// enabled.
std::optional<RobotList> EnabledRobotsOrSay(const std::string& directory, Messages& messages) {
    const StoredRobots stored = LoadRobots(directory);
    if (!stored.notice.empty()) messages.show(Utf8ToAnsi(stored.notice), MessageIcon::Information);
    if (!stored.problem.empty()) {
        messages.show("群机器人没有发送："_gbk + Utf8ToAnsi(stored.problem), MessageIcon::Error);
        return std::nullopt;
    }
    if (AnyEnabled(stored.robots)) return stored.robots;
    messages.show("还没有启用的群机器人：请先在菜单“工具 → 群机器人”里填写地址并启用。"_gbk,
                  MessageIcon::Warning);
    return std::nullopt;
}

// text without the spaces and line ends around it.
Text Bare(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text::Trim(text.substr(first, text.find_last_not_of(kBlank) - first + 1));
}

// Whether the boxes hold nothing to send yet (briefing: their text as it would be posted): no
// text, or a box still holding its design text (the window as it opens, or news never
// previewed), which the group must never get.
bool NothingToSend(const Form& form, const Text& briefing) {
    return Bare(briefing).empty() ||
           Bare(form.text(controls::kWeatherBox)) == messages::WeatherBoxAsDesigned() ||
           form.text(controls::kNewsBox).find(messages::NewsBoxAsDesigned()) != Text::npos;
}

// An error when a robot did not take what it should have; a warning when no robot took it
// (every one skipped it); information otherwise, skipped robots or not.
void ShowOutcomes(const std::vector<RobotOutcome>& outcomes, Messages& messages) {
    const bool anyDelivered =
        std::any_of(outcomes.begin(), outcomes.end(),
                    [](const RobotOutcome& outcome) { return outcome.delivered; });
    const MessageIcon icon = AnyFailed(outcomes) ? MessageIcon::Error
                             : anyDelivered      ? MessageIcon::Information
                                                 : MessageIcon::Warning;
    messages.show(Utf8ToAnsi(OutcomeReport(outcomes)), icon);
}

}  // namespace

void PostBriefing(const Form& form, Messages& messages, const std::string& directory,
                  const std::function<void()>& whileWaiting) {
    const Text briefing = BriefingText(form);
    if (NothingToSend(form, briefing)) {
        messages.show("还没有可以发送的晨报：请先预览或一键生成。"_gbk, MessageIcon::Warning);
        return;
    }
    const std::optional<RobotList> robots = EnabledRobotsOrSay(directory, messages);
    if (!robots) return;
    ShowOutcomes(PostText(*robots, AnsiToUtf8(briefing), PostSettings{whileWaiting}), messages);
}

void PostPictureToGroup(std::string_view jpeg, Messages& messages, const std::string& directory,
                        const std::function<void()>& whileWaiting) {
    const std::optional<RobotList> robots = EnabledRobotsOrSay(directory, messages);
    if (!robots) return;
    ShowOutcomes(PostPicture(*robots, jpeg, PostSettings{whileWaiting}), messages);
}

bool PostBriefingUnattended(const Text& briefing, const std::string& directory, std::ostream& log) {
    const StoredRobots stored = LoadRobots(directory);
    if (!stored.notice.empty()) log << "群机器人：" << stored.notice << "\n";
    if (!stored.problem.empty()) {
        log << "群机器人：没有发送。" << stored.problem << "\n";
        return false;
    }
    if (!AnyEnabled(stored.robots)) {
        log << "群机器人：没有启用的机器人，未发送。\n";
        return true;
    }
    const auto outcomes = PostText(stored.robots, AnsiToUtf8(briefing), PostSettings{});
    log << OutcomeReport(outcomes) << "\n";
    return !AnyFailed(outcomes);
}

}  // namespace dq::robots
