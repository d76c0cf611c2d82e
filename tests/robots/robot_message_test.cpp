/*
 * Tests how a briefing becomes the bodies posted to each robot service. ChatLines turns every line
 * end into LF, SplitAtLines and MessageTexts cut text into pieces under a service's limit,
 * TextMessage and WeComImageMessage build the JSON, and BodyText renders it. The WeCom and Feishu
 * tests join the pieces back to prove the cuts lose and reorder nothing. Feishu pieces are
 * measured as their signed bodies.
 */
#include "robots/robot_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "robots/robot_signature.h"
#include "support/case_name.h"

namespace dq::robots {
namespace {

// One row: the text and byte limit given to SplitAtLines, and the pieces it must return.
struct SplitCase {
    const char* name;
    std::string text;
    std::size_t limit;
    std::vector<std::string> pieces;
};

// In "LongLineCutAtCharacter", "中中中\nx" under 7 bytes has no line end in its first 7 bytes. The
// cut therefore falls at byte 6, after the second character rather than inside the third, and the
// rest, "中\nx", is 5 bytes and fits. In "LastLineEndWithinLimit" the cut is at the last line end
// within the limit, and that line end is dropped.
class SplitAtLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitAtLinesTest, CutsAsExpected) {
    const SplitCase& c = GetParam();
    const std::vector<std::string> pieces = SplitAtLines(c.text, c.limit);
    EXPECT_EQ(pieces, c.pieces);
    for (const std::string& piece : pieces) EXPECT_LE(piece.size(), c.limit);
}

// "中" is three bytes of UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Robots, SplitAtLinesTest,
    ::testing::Values(
        SplitCase{"Empty", "", 10, {}},
        SplitCase{"FitsWhole", "ab\ncd\n", 6, {"ab\ncd\n"}},
        SplitCase{"LastLineEndWithinLimit", "aaa\nbbb\nccc", 8, {"aaa\nbbb", "ccc"}},
        SplitCase{"LineExactlyAtLimit", "aaaa\nbb", 4, {"aaaa", "bb"}},
        SplitCase{"LongLineCutAtCharacter", "中中中\nx", 7, {"中中", "中\nx"}},
        SplitCase{"LongLineOfAscii", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        SplitCase{"EmptyLinesAtCutDropped", "aaa\n\n\nbbb", 4, {"aaa", "bbb"}},
        SplitCase{"LeadingLineEnd", "\nabcdef", 4, {"abcd", "ef"}},
        SplitCase{"OrderKept", "1\n2\n3\n4\n5", 3, {"1\n2", "3\n4", "5"}}),
    testing::CaseName<SplitCase>);

TEST(RobotMessage, WeComBriefingSplitIntoOrderedPiecesUnderTheLimit) {
    // 300 numbered lines of Chinese text: far more than 2,048 bytes.
    std::string briefing;
    for (int i = 1; i <= 300; ++i) briefing += std::to_string(i) + "、今日要闻标题\r\n";
    const std::vector<std::string> pieces = MessageTexts(RobotKind::WeCom, briefing);
    ASSERT_GT(pieces.size(), 1u);
    std::string joined;
    for (const std::string& piece : pieces) {
        EXPECT_LE(piece.size(), kWeComTextLimit);
        // Pieces carry LF only, since the briefing's CRLF endings pass through ChatLines.
        EXPECT_EQ(piece.find('\r'), std::string::npos);
        // Rejoining with "\n" restores the line end that each cut dropped.
        joined += (joined.empty() ? "" : "\n") + piece;
    }
    // Nothing lost, nothing reordered: the pieces joined at their cuts are the briefing.
    EXPECT_TRUE(joined == ChatLines(briefing)) << "pieces joined differ from the briefing";
}

TEST(RobotMessage, DingTalkTakesTheBriefingWholeAndFeishuUpToItsBodyLimit) {
    const std::string briefing(5000, 'x');
    EXPECT_EQ(MessageTexts(RobotKind::DingTalk, briefing), std::vector<std::string>{briefing});
    EXPECT_EQ(MessageTexts(RobotKind::Feishu, briefing), std::vector<std::string>{briefing});
}

// Feishu pieces are measured as the body they become: a line with no line end is cut at a
// character, and text that JSON escapes (quotes, backslashes, tabs) counts as escaped.
TEST(RobotMessage, FeishuPiecesKeepTheirBodiesWithinTheLimit) {
    std::string chinese;
    while (chinese.size() < 30'000) chinese += "今日要闻";
    const struct {
        const char* name;
        std::string text;
        std::size_t pieces;
    } cases[] = {
        {"one line of 30,000 bytes of Chinese", chinese, 2},
        {"quotes, each two bytes in JSON", std::string(15'000, '"'), 2},
        {"tabs and backslashes", std::string(9'000, '\t') + std::string(9'000, '\\'), 2},
    };
    // 15,000 quotes escape to 30,000 body bytes, and 9,000 tabs plus 9,000 backslashes escape to
    // 36,000. Each case therefore needs two pieces, though 15,000 raw bytes alone would fit one
    // body.
    for (const auto& c : cases) {
        const std::vector<std::string> pieces = MessageTexts(RobotKind::Feishu, c.text);
        EXPECT_EQ(pieces.size(), c.pieces) << c.name;
        std::string joined;
        for (const std::string& piece : pieces) {
            // Each piece is wrapped and signed as a post is, with a fixed secret and timestamp, so
            // the measured size includes the signature fields.
            const std::string body = BodyText(
                FeishuSigned(TextMessage(RobotKind::Feishu, piece), "secret", 1'765'620'000));
            EXPECT_LE(body.size(), kFeishuBodyLimit) << c.name;
            // A first byte of the form 10xxxxxx is a UTF-8 continuation byte, which would mean a
            // cut inside a character.
            EXPECT_NE(static_cast<unsigned char>(piece.front()) & 0xC0, 0x80u) << c.name;
            // These texts have no line ends, so no cut drops anything and the pieces join without
            // a separator.
            joined += piece;
        }
        EXPECT_TRUE(joined == c.text) << c.name << ": cut into other text";
    }
}

TEST(RobotMessage, ChatLinesTurnsEveryLineEndIntoLf) {
    // CRLF, a lone CR and LF each become one LF, including a CR at the very end.
    EXPECT_EQ(ChatLines("a\r\nb\rc\nd\r"), "a\nb\nc\nd\n");
}

TEST(RobotMessage, TextFormsOfEachService) {
    // WeCom and DingTalk share msgtype/text/content, while Feishu uses msg_type/content/text. The
    // text is JSON-escaped, so the LF appears as \n and the quote as \".
    EXPECT_EQ(BodyText(TextMessage(RobotKind::WeCom, "早安\n")),
              R"({"msgtype":"text","text":{"content":"早安\n"}})");
    EXPECT_EQ(BodyText(TextMessage(RobotKind::DingTalk, "早安")),
              R"({"msgtype":"text","text":{"content":"早安"}})");
    EXPECT_EQ(BodyText(TextMessage(RobotKind::Feishu, "早安\"")),
              R"({"msg_type":"text","content":{"text":"早安\""}})");
}

TEST(RobotMessage, WeComImageCarriesBase64AndMd5OfTheRawBytes) {
    // The md5 is taken over the raw bytes "abc", not over their base64 text "YWJj".
    EXPECT_EQ(BodyText(WeComImageMessage("abc")),
              R"({"msgtype":"image","image":{"base64":"YWJj","md5":"900150983cd24fb0d6963f7d28e17f72"}})");
}

}  // namespace
}  // namespace dq::robots
