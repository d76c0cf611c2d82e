/*
 * Tests IniDocument, which parses INI text into sections and keys, answers lookups with value and
 * edits with set, while content() gives the text back byte for byte. Lookups ignore case and
 * surrounding spaces, and only the first matching section and the first matching key count. set
 * rewrites a value in place and keeps every other line with its own line ending. New keys go after
 * the section's last non-blank line, and new sections go at the end of the text, each written with
 * CRLF.
 */
#include "storage/ini_document.h"

#include <gtest/gtest.h>

namespace dq {
namespace {

TEST(IniDocument, FindsSectionsAndKeysWhateverTheirCaseAndSpaces) {
    const IniDocument document(
        "key=outside\r\n"
        "[ Main ]\r\n"
        "  Mode  =  Fast  \r\n"
        "Empty=\r\n"
        "NoEquals\r\n"
        "Mode=second\r\n"
        "[main]\r\n"
        "Other=ignored\r\n");
    // The padded line "  Mode  =  Fast  " yields Fast once trimmed, and the later Mode=second line
    // in the same section is not used.
    EXPECT_EQ(document.value("MAIN", "mode"), Text("Fast"));  // first key of the first section
    EXPECT_EQ(document.value("main", "EMPTY"), Text(""));
    EXPECT_EQ(document.value("Main", "NoEquals"), std::nullopt);
    EXPECT_EQ(document.value("Main", "Other"), std::nullopt);  // only the first section counts
    EXPECT_EQ(document.value("Main", "key"), std::nullopt);    // lines before any section
    EXPECT_EQ(document.value("Missing", "Mode"), std::nullopt);
}

TEST(IniDocument, ReadsLfOnlyFilesAndALastLineWithoutLineEnd) {
    const IniDocument document("[s]\na=1\nb=2");
    EXPECT_EQ(document.value("s", "a"), Text("1"));
    EXPECT_EQ(document.value("s", "b"), Text("2"));
}

// The name is two bytes, a lead byte and then 0x5D. The parser has to take them as one character,
// or it would cut the name to the lead byte alone.
TEST(IniDocument, SectionNameMayEndInABracketTrailByte) {
    // 乚 is 81 5D in GBK: its second byte is ']' and must not close the section name.
    const Text name = "\x81\x5D";
    IniDocument document("[" + name + "]\r\nk=v\r\n");
    EXPECT_EQ(document.value(name, "k"), Text("v"));
}

// Traced against the expected text: Mode keeps its line and original spelling, and Added and Later
// land after "; note" but before the blank line. The unterminated "y=2" gets a CRLF before z=3,
// "[first]\n" keeps its bare LF, and [fresh] is appended at the end.
TEST(IniDocument, ReplacesInPlaceAndAppendsAtTheEndOfTheSection) {
    IniDocument document(
        "; head comment\r\n"
        "[first]\n"
        "x = 1\r\n"
        "[Main]\r\n"
        "Mode=Fast\r\n"
        "; note\r\n"
        "\r\n"
        "[last]\r\n"
        "y=2");
    document.set("main", "MODE", "Slow");
    document.set("Main", "Added", "a");
    document.set("Main", "Later", "b");
    document.set("last", "z", "3");
    document.set("fresh", "k", "v");
    EXPECT_EQ(document.content(),
              "; head comment\r\n"
              "[first]\n"
              "x = 1\r\n"
              "[Main]\r\n"
              "Mode=Slow\r\n"
              "; note\r\n"
              "Added=a\r\n"
              "Later=b\r\n"
              "\r\n"
              "[last]\r\n"
              "y=2\r\n"
              "z=3\r\n"
              "[fresh]\r\n"
              "k=v\r\n");
}

// Setting a again replaces its value in place, so the order stays a then b. The empty value is
// still written, as "b=".
TEST(IniDocument, CreatesTheSectionInAnEmptyFile) {
    IniDocument document;
    document.set("s", "a", "1");
    document.set("s", "b", "");
    document.set("s", "a", "2");
    EXPECT_EQ(document.content(), "[s]\r\na=2\r\nb=\r\n");
}

}  // namespace
}  // namespace dq
