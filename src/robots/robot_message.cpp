#include "robots/robot_message.h"

#include <algorithm>

#include "robots/robot_signature.h"

namespace dq::robots {
namespace {

// Where a piece that may hold at most limit bytes of text must end so that no UTF-8 character
// is cut: limit itself, or before the lead byte of the character crossing it.
std::size_t CharacterBoundary(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end == 0 ? limit : end;  // not UTF-8 at all: cut where the bytes end
}

// The next piece of text within limit bytes and how many bytes of text it uses up: up to the
// last line end within the limit (the line ends around the cut are dropped, so blank lines
// between two messages show as nothing, and the piece may come out empty, which the caller
// drops: the services refuse empty messages), else up to the last whole UTF-8 character.
struct Cut {
    std::string_view piece;
    std::size_t consumed = 0;
};

Cut NextCut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return {text, text.size()};
    const std::size_t lineEnd = text.rfind('\n', limit);
    if (lineEnd == std::string_view::npos) {
        const std::size_t end = CharacterBoundary(text, limit);
        return {text.substr(0, end), end};
    }
    std::string_view piece = text.substr(0, lineEnd);
    while (!piece.empty() && piece.back() == '\n') piece.remove_suffix(1);
    std::size_t consumed = lineEnd;
    while (consumed < text.size() && text[consumed] == '\n') ++consumed;
    return {piece, consumed};
}

// Room for the "timestamp" and "sign" members a signed Feishu body carries besides the text.
constexpr std::size_t kFeishuSignatureRoom = 128;

// The bytes of the Feishu text body of content, signature included.
std::size_t FeishuBodySize(std::string_view content) {
    return BodyText(TextMessage(RobotKind::Feishu, std::string(content))).size() +
           kFeishuSignatureRoom;
}

}  // namespace

std::string ChatLines(std::string_view utf8) {
    std::string lines;
    lines.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '\r') {
            lines += utf8[i];
            continue;
        }
        lines += '\n';
        if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    }
    return lines;
}

std::vector<std::string> SplitAtLines(std::string_view text, std::size_t limit,
                                      const PieceSize& size) {
    const auto sizeOf = [&size](std::string_view piece) {
        return size ? size(piece) : piece.size();
    };
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // A piece whose size exceeds the limit (its JSON grew it) is cut again from fewer
        // bytes, in the ratio of the limit to its size; fewer every time, so this ends.
        Cut cut = NextCut(text, limit);
        std::size_t bytes = limit;
        std::size_t measured = sizeOf(cut.piece);
        while (measured > limit && bytes > 1) {
            bytes = std::max<std::size_t>(1, std::min(bytes - 1, bytes * limit / measured));
            cut = NextCut(text, bytes);
            measured = sizeOf(cut.piece);
        }
        if (!cut.piece.empty()) pieces.emplace_back(cut.piece);
        text.remove_prefix(cut.consumed);
    }
    return pieces;
}

std::vector<std::string> MessageTexts(RobotKind kind, std::string_view utf8) {
    const std::string lines = ChatLines(utf8);
    if (kind == RobotKind::WeCom) return SplitAtLines(lines, kWeComTextLimit);
    if (kind == RobotKind::Feishu) return SplitAtLines(lines, kFeishuBodyLimit, FeishuBodySize);
    if (lines.empty()) return {};
    return {lines};
}

nlohmann::ordered_json TextMessage(RobotKind kind, const std::string& content) {
    nlohmann::ordered_json message;
    if (kind == RobotKind::Feishu) {
        message["msg_type"] = "text";
        message["content"]["text"] = content;
    } else {
        message["msgtype"] = "text";
        message["text"]["content"] = content;
    }
    return message;
}

nlohmann::ordered_json WeComImageMessage(std::string_view jpeg) {
    nlohmann::ordered_json message;
    message["msgtype"] = "image";
    message["image"]["base64"] = Base64(jpeg);
    message["image"]["md5"] = Md5Hex(jpeg);
    return message;
}

std::string BodyText(const nlohmann::ordered_json& message) {
    // Texts come from the GBK converter and are valid UTF-8; replace rather than throw anyway.
    return message.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace dq::robots
