// The skin file format, the skins the program carries and the main window's choice table.
#include <gtest/gtest.h>

#include <string>

#include "appearance/built_in_skins.h"
#include "appearance/skin_choice.h"
#include "appearance/skin_file.h"
#include "appearance/skin_file_bytes.h"
#include "support/case_name.h"

namespace dq {
namespace {

// Payload including its trailing newline; the parsed sheet must come back byte for byte.
constexpr char kSheet[] = "QPushButton[dqSkinned=\"true\"]{color: #ffffff}\n";

using testing::SkinFile;

struct FileCase {
    const char* name;
    std::string file;
    std::optional<std::string> sheet;  // what the file carries; nothing when malformed
};

class SkinFileCases : public ::testing::TestWithParam<FileCase> {};

// SkinStyleSheet gives the payload only when the whole file checks out, and std::nullopt
// otherwise.
TEST_P(SkinFileCases, ParsesOnlyWellFormedFiles) {
    EXPECT_EQ(SkinStyleSheet(GetParam().file), GetParam().sheet);
}

// Built once with a length field equal to the payload size; several cases below are cut from it or
// altered from it.
const std::string kGood = SkinFile(kSheet);
// Braces inside a comment and inside both kinds of string are unbalanced on their own, so the
// payload passes only if those braces are skipped while counting.
constexpr char kBracesInside[] = "/* { */ QLabel{font-family: \"a}b\"; qproperty-text: '{'}";

// The header cases alter kGood's first four bytes or its byte at index 5; the length cases require
// the field to equal the payload size exactly; the remaining cases need a UTF-8 payload whose
// blocks, comments and strings all close.
INSTANTIATE_TEST_SUITE_P(
    Files, SkinFileCases,
    ::testing::Values(
        FileCase{"WellFormed", kGood, kSheet},
        FileCase{"EmptyStyleSheet", SkinFile(""), ""},
        FileCase{"BracesInCommentsAndStrings", SkinFile(kBracesInside), kBracesInside},
        FileCase{"Empty", "", std::nullopt},
        FileCase{"HeaderCutShort", kGood.substr(0, 8), std::nullopt},
        FileCase{"WrongMark", "." + std::string("SHF") + kGood.substr(4), std::nullopt},
        FileCase{"OtherFormatNumber", kGood.substr(0, 5) + '\x02' + kGood.substr(6), std::nullopt},
        FileCase{"PayloadCutShort", kGood.substr(0, kGood.size() - 1), std::nullopt},
        FileCase{"BytesAfterPayload", kGood + "x", std::nullopt},
        FileCase{"LengthBeyondFourGigabytes", SkinFile(kSheet, 0xFFFFFFFFu), std::nullopt},
        FileCase{"GbkNotUtf8", SkinFile("QLabel{color: #000000} /* \xB5\xB1\xC7\xB0 */"), std::nullopt},
        FileCase{"UnclosedBlock", SkinFile("QLabel{color: #000000"), std::nullopt},
        FileCase{"StrayClosingBrace", SkinFile("QLabel{color: #000000}}QFrame{"), std::nullopt},
        FileCase{"UnclosedComment", SkinFile("QLabel{color: #000000} /* {}"), std::nullopt},
        FileCase{"UnclosedString", SkinFile("QLabel{font-family: \"a}"), std::nullopt}),
    testing::CaseName<FileCase>);

// Checks each built-in skin number for the header size, its first six bytes, a payload that
// parses, and a selector for skinned push buttons.
TEST(BuiltInSkins, EveryFileStartsWithTheMarkAndParses) {
    for (int number = 1; number <= kBuiltInSkinCount; ++number) {
        SCOPED_TRACE(number);
        const std::string file = BuiltInSkin(number);
        // Asserted first so that substr below reads real header bytes rather than a shorter
        // string.
        ASSERT_GE(file.size(), kSkinFileHeaderSize);
        EXPECT_EQ(file.substr(0, 6), std::string(".SHE\x00\x03", 6));
        const std::optional<std::string> sheet = SkinStyleSheet(file);
        ASSERT_TRUE(sheet.has_value());
        EXPECT_NE(sheet->find("QPushButton[dqSkinned=\"true\"]"), std::string::npos);
    }
}

TEST(BuiltInSkins, NumbersOutsideTheStoreHaveNoFile) {
    // A number with no built-in skin yields an empty string rather than a file.
    for (const int number : {-1, 0, 34}) EXPECT_EQ(BuiltInSkin(number), "") << number;
}

TEST(BuiltInSkins, TheSixChoicesAreDifferentLooks) {
    // Compares each of the 15 unordered pairs among choices 0 to 5.
    for (int a = 0; a < 6; ++a) {
        for (int b = a + 1; b < 6; ++b) {
            EXPECT_NE(BuiltInSkin(SkinForChoice(a)), BuiltInSkin(SkinForChoice(b))) << a << " " << b;
        }
    }
}

TEST(SkinChoice, EachComboPositionHasItsSkinAndOthersNone) {
    const struct {
        int index;
        int skin;
    } cases[] = {{0, 1}, {1, 3}, {2, 15}, {3, 16}, {4, 17}, {5, 30}, {6, 0}, {-1, 0}, {-2147483647 - 1, 0}};
    for (const auto& c : cases) EXPECT_EQ(SkinForChoice(c.index), c.skin) << c.index;
}

}  // namespace
}  // namespace dq
