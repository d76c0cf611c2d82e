#include "robots/robot_answer.h"

#include <optional>

#include <nlohmann/json.hpp>

namespace dq::robots {
namespace {

constexpr std::size_t kQuotedBody = 200;  // bytes of an unreadable answer shown to the user
// The services answer a flat object. A deeper answer is not read: showing a member means
// writing it out again, and that recurses once per level.
constexpr int kMaxDepth = 16;

struct CodeMembers {
    const char* code;
    const char* message;
};
constexpr CodeMembers kCodeMembers[] = {
    {"errcode", "errmsg"}, {"code", "msg"}, {"StatusCode", "StatusMessage"}};

std::string MessageText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_null() ? std::string() : value.dump();
}

// The start of body, not cut inside a UTF-8 character.
std::string Quoted(std::string_view body) {
    if (body.size() <= kQuotedBody) return std::string(body);
    std::size_t end = kQuotedBody;
    while (end > 0 && (static_cast<unsigned char>(body[end]) & 0xC0) == 0x80) --end;
    return std::string(body.substr(0, end)) + "…";
}

// The answer as JSON (a discarded value when it is not JSON), or nothing when it is nested
// deeper than kMaxDepth. The parser keeps its levels on a stack of its own, so even the
// deepest answer is read without recursion, and the value is freed without it too.
std::optional<nlohmann::json> ParseBounded(std::string_view body) {
    bool tooDeep = false;
    nlohmann::json answer = nlohmann::json::parse(
        body,
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            tooDeep = tooDeep || depth > kMaxDepth;
            return !tooDeep;
        },
        false);
    if (tooDeep) return std::nullopt;
    return answer;
}

}  // namespace

RobotAnswer ReadAnswer(long httpStatus, std::string_view body) {
    const bool success = httpStatus >= 200 && httpStatus < 300;
    const std::optional<nlohmann::json> parsed = ParseBounded(body);
    if (!parsed)
        return {false, "HTTP " + std::to_string(httpStatus) + ": 回答无法读取（嵌套过深）"};
    const nlohmann::json& answer = *parsed;
    if (answer.is_object()) {
        for (const CodeMembers& members : kCodeMembers) {
            const auto code = answer.find(members.code);
            if (code == answer.end() || !code->is_number_integer()) continue;
            const auto message = answer.find(members.message);
            std::string detail = std::string(members.code) + " " + code->dump();
            if (message != answer.end()) detail += ": " + MessageText(*message);
            if (!success) detail = "HTTP " + std::to_string(httpStatus) + ", " + detail;
            return {success && code->get<long long>() == 0, detail};
        }
    }
    const std::string quoted = Quoted(body);
    return {false, "HTTP " + std::to_string(httpStatus) + (quoted.empty() ? "" : ": " + quoted)};
}

}  // namespace dq::robots
