// JsonReader: documents to compact text, member reads, failed parses.
#include "services/json_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"
#include "text/encoding.h"
#include "text/gbk_literal.h"

namespace dq {
namespace {

using namespace dq::literals;

// A case's name is handed to testing::CaseName to label the instantiation; the document and the
// expected compact text are UTF-8 literals, so they can hold Chinese as it reads.
struct CompactCase {
    const char* name;
    std::string document;  // UTF-8
    std::string expected;  // UTF-8
};

class CompactText : public ::testing::TestWithParam<CompactCase> {};

// The reader works on GBK text, so the document goes through Utf8ToAnsi before Parse and the
// compact output comes back through AnsiToUtf8 before it is compared. The ASSERT stops a case
// whose document fails to parse, so no comparison is made against empty output.
TEST_P(CompactText, IsWrittenAsExpected) {
    const CompactCase& c = GetParam();
    JsonReader reader;
    ASSERT_NE(reader.Parse(Utf8ToAnsi(c.document)), nullptr);
    EXPECT_EQ(AnsiToUtf8(reader.ToJsonText()), c.expected);
}

// Worked examples from the table: 2.50 becomes 2.5, and -0 and -0.0 become 0. 1e20 is written out
// in full but 1e21 becomes 1e+21. 9007199254740993 rounds to the double 9007199254740992.
// {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}, since a repeated name keeps its first place and takes
// its last value. A surrogate pair becomes "?" because GBK lacks the character.
INSTANTIATE_TEST_SUITE_P(
    Json, CompactText,
    ::testing::Values(
        CompactCase{"SpacesAndLineBreaksGo",
                    "{ \"Name\" : \"a b\",\r\n\t\"Short API\": { \"Type\":\"GET\" ,\n"
                    " \"Data\" : \"url=$Url$\" } ,\"List\" : [ 1 , [ ] , { } ] }\r\n",
                    "{\"Name\":\"a b\",\"Short API\":{\"Type\":\"GET\",\"Data\":\"url=$Url$\"},"
                    "\"List\":[1,[],{}]}"},
        CompactCase{"MembersInParseOrder", "{\"b\":1,\"a\":2,\"10\":3,\"2\":4}",
                    "{\"b\":1,\"a\":2,\"10\":3,\"2\":4}"},
        CompactCase{"RepeatedNameFirstPlaceLastValue", "{\"a\":1,\"b\":2,\"a\":3}",
                    "{\"a\":3,\"b\":2}"},
        // Past the first few members an object's names are looked up in an index.
        CompactCase{"RepeatedNameInALargeObject",
                    "{\"m0\":0,\"m1\":1,\"m2\":2,\"m3\":3,\"m4\":4,\"m5\":5,\"m6\":6,\"m7\":7,"
                    "\"m8\":8,\"m9\":9,\"m1\":\"one\",\"m10\":10,\"m9\":\"nine\",\"m0\":\"zero\"}",
                    "{\"m0\":\"zero\",\"m1\":\"one\",\"m2\":2,\"m3\":3,\"m4\":4,\"m5\":5,\"m6\":6,"
                    "\"m7\":7,\"m8\":8,\"m9\":\"nine\",\"m10\":10}"},
        CompactCase{"Numbers",
                    "[1, -1, 2.50, -0, -0.0, 1e21, 1e20, 123e-20, 1.5e-7, 0.000001, 1E2, "
                    "0.1, 123456789012345678901234, 9007199254740993, 5e-324]",
                    "[1,-1,2.5,0,0,1e+21,100000000000000000000,1.23e-18,1.5e-7,0.000001,100,"
                    "0.1,1.2345678901234569e+23,9007199254740992,5e-324]"},
        CompactCase{"TwoCharacterEscapes", "[\"\\\" \\\\ \\/ \\b \\t \\n \\f \\r\"]",
                    "[\"\\\" \\\\ / \\b \\t \\n \\f \\r\"]"},
        CompactCase{"ControlCharactersAsUnicodeEscapes", "[\"\\u0000\\u0001\\u001F\\u007f\"]",
                    "[\"\\u0000\\u0001\\u001f\\u007f\"]"},
        // Each listed range at both ends, and a neighbour outside it written as it is.
        CompactCase{"ListedRangesEscaped",
                    "[\"\\u0080\\u009f\\u00AD\\u0600\\u0604\\u070f\\u17b4\\u17b5\\u200c\\u200f"
                    "\\u2028\\u202f\\u2060\\u206f\\ufeff\\ufff0\\uffff\"]",
                    "[\"\\u0080\\u009f\\u00ad\\u0600\\u0604\\u070f\\u17b4\\u17b5\\u200c\\u200f"
                    "\\u2028\\u202f\\u2060\\u206f\\ufeff\\ufff0\\uffff\"]"},
        CompactCase{"NeighboursWrittenAsTheyAre", "[\"\\u00a7\\u2030\\u2010\\u00b7\"]",
                    "[\"§‰‐·\"]"},
        // Characters beyond U+FFFF are written as they are (GBK has neither of these).
        CompactCase{"BeyondTheBasicPlaneWrittenAsTheyAre", "[\"a\\ud83d\\ude00b\\ud840\\udc00c\"]",
                    "[\"a?b?c\"]"},
        // What a script host reads where strict JSON has no value: a number beyond a double is
        // Infinity (written null), a lone half of a surrogate pair a character GBK lacks.
        CompactCase{"NumbersBeyondADouble",
                    "[1E400,-1e400,1e-400,1.5e308,1.8e308,1" + std::string(400, '0') + ",2]",
                    "[null,null,0,1.5e+308,null,null,2]"},
        CompactCase{"LoneSurrogates",
                    "{\"high\":\"ab\\ud83d\",\"low\":\"\\ude00c\",\"apart\":\"\\ud800\\u0041\","
                    "\"twoHighs\":\"\\ud83d\\ud83d\\ude00\",\"\\udc00\":1,\"escapedBackslash\":\"\\\\ud800\"}",
                    "{\"high\":\"ab?\",\"low\":\"?c\",\"apart\":\"?A\",\"twoHighs\":\"??\",\"?\":1,"
                    "\"escapedBackslash\":\"\\\\ud800\"}"},
        CompactCase{"ChineseRoundTrip", "{\"名称\":\"新浪短网址\"}", "{\"名称\":\"新浪短网址\"}"},
        CompactCase{"BareValues", "  true ", "true"},
        CompactCase{"NullValue", "null", "null"},
        CompactCase{"BareString", "\"x\"", "\"x\""}),
    testing::CaseName<CompactCase>);

// Two hundred thousand levels of nesting would exhaust the stack if parsing or writing recursed
// once per level. Empty arrays compact to themselves, so the output equals the input. The text is
// pure ASCII, so it needs no GBK conversion.
TEST(Json, DeepNestingIsWrittenWithoutRecursion) {
    const std::size_t depth = 200000;
    JsonReader reader;
    ASSERT_NE(reader.Parse(std::string(depth, '[') + std::string(depth, ']')), nullptr);
    EXPECT_EQ(reader.ToJsonText(), std::string(depth, '[') + std::string(depth, ']'));
}

// The name labels the instantiation; the text is handed to Parse as it is, with no conversion.
struct NotJsonCase {
    const char* name;
    const char* text;
};

class NotJson : public ::testing::TestWithParam<NotJsonCase> {};

// A good document is parsed first, so the case can show that a failed Parse also drops the earlier
// value: ToJsonText is then empty. MemberText on the null result gives "" rather than failing.
TEST_P(NotJson, GivesEmptyResults) {
    JsonReader reader;
    ASSERT_NE(reader.Parse("{\"Name\":\"old\"}"), nullptr);
    const JsonValue value = reader.Parse(GetParam().text);
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(reader.ToJsonText(), "");  // the earlier value is gone too
    EXPECT_EQ(JsonReader::MemberText(value, "Name"), "");
}

// Huge numbers are accepted only in JSON's own number grammar. 1.e400 has no fraction digits,
// 01e400 has a leading zero and +1e400 has a plus sign, so each of these fails the whole parse. An
// escape outside a string, or one with three hex digits, also fails.
INSTANTIATE_TEST_SUITE_P(
    Json, NotJson,
    ::testing::Values(NotJsonCase{"Empty", ""}, NotJsonCase{"Html", "<html>404</html>"},
                      NotJsonCase{"SingleQuotes", "{'Name':'a'}"},
                      NotJsonCase{"TrailingText", "{\"Name\":\"a\"} x"},
                      NotJsonCase{"TrailingComma", "{\"Name\":\"a\",}"},
                      NotJsonCase{"Comment", "{\"Name\":\"a\"} // c"},
                      NotJsonCase{"Unclosed", "{\"Name\":\"a\""},
                      NotJsonCase{"BareWord", "undefined"},
                      // Numbers beyond a double are read, but only numbers JSON allows.
                      NotJsonCase{"HugeNumberWithoutFraction", "[1.e400]"},
                      NotJsonCase{"HugeNumberWithLeadingZero", "[01e400]"},
                      NotJsonCase{"HugeNumberWithPlus", "[+1e400]"},
                      NotJsonCase{"LoneSurrogateOutsideAString", "[\\ud800]"},
                      NotJsonCase{"ShortUnicodeEscape", "[\"\\ud80\"]"}),
    testing::CaseName<NotJsonCase>);

// This UTF-8 document is converted to GBK before each parse. Each MemberCase reads one of its
// members.
const char* const kPlugin =
    "{\"API Path\":\"https://dwz.example/api?url=\",\"Name\":\"新浪\",\"n\":12.50,\"big\":1e21,"
    "\"t\":true,\"o\":{\"k\":[1,\"v\"]},\"nul\":null,\"shorturl\":\"https://t.cn/x\"}";

struct MemberCase {
    const char* name;
    const char* member;  // UTF-8
    const char* expected;  // UTF-8
};

class Member : public ::testing::TestWithParam<MemberCase> {};

TEST_P(Member, ReadsAsText) {
    const MemberCase& c = GetParam();
    JsonReader reader;
    const JsonValue value = reader.Parse(Utf8ToAnsi(kPlugin));
    EXPECT_EQ(JsonReader::MemberText(value, Utf8ToAnsi(c.member)), Utf8ToAnsi(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Json, Member,
    ::testing::Values(MemberCase{"NameWithBlank", "API Path", "https://dwz.example/api?url="},
                      MemberCase{"ChineseString", "Name", "新浪"},
                      MemberCase{"Number", "n", "12.5"},
                      MemberCase{"LargeNumber", "big", "1e+21"},
                      MemberCase{"Boolean", "t", "true"},
                      MemberCase{"Object", "o", "{\"k\":[1,\"v\"]}"},
                      MemberCase{"Null", "nul", "null"},
                      MemberCase{"OtherLetterCase", "shortUrl", "https://t.cn/x"},
                      MemberCase{"Missing", "url", ""},
                      MemberCase{"NotTrimmed", "Name ", ""}),
    testing::CaseName<MemberCase>);

// 1E400 exceeds a double, so it is kept as Infinity, and a cut-off surrogate pair becomes "?".
// Neither stops the members after them from being read.
TEST(Json, AHugeNumberOrAHalfCharacterLosesNoOtherMember) {
    JsonReader reader;
    const JsonValue value =
        reader.Parse("{\"code\":1E400,\"name\":\"cut\\ud83d\",\"shortUrl\":\"https://t.cn/x\"}");
    EXPECT_EQ(JsonReader::MemberText(value, "shortUrl"), "https://t.cn/x");
    EXPECT_EQ(JsonReader::MemberText(value, "code"), "Infinity");
    EXPECT_EQ(JsonReader::MemberText(value, "name"), "cut?");
}

TEST(Json, InterfaceTextCutFromTheCompactTextKeepsItsTail) {
    // The short-link list cuts the interface object out of the compact text and parses it
    // again: a character beyond U+FFFF must come through that as itself, not as a NUL.
    JsonReader document;
    document.Parse("{\"Short API\":{\"Type\":\"GET\",\"Data\":\"u=\\ud840\\udc00$Url$&x=1\"}}");
    const Text compact = document.ToJsonText();
    // The compact text here is {"Short API":{"Type":"GET","Data":"u=?$Url$&x=1"}}. Adding 1 to the
    // position of ":{" gives the position of the inner '{'. The first '}' closes the inner object,
    // because no value in it contains a brace.
    const std::size_t open = compact.find(":{") + 1;
    JsonReader second;
    // The cut text is parsed again as an object of its own. The "?" written for the pair must
    // survive this second parse as an ordinary character.
    const JsonValue api = second.Parse(compact.substr(open, compact.find('}') + 1 - open));
    EXPECT_EQ(JsonReader::MemberText(api, "Data"), "u=?$Url$&x=1");
}

// A member spelled exactly as asked is preferred. Only when none is found does a member in another
// letter case match, and then the first in document order: "ShortUrl" finds "shorturl", not
// "SHORTURL".
TEST(Json, ExactNameWinsOverOtherLetterCase) {
    JsonReader reader;
    const JsonValue value = reader.Parse("{\"shorturl\":\"a\",\"shortUrl\":\"b\",\"SHORTURL\":\"c\"}");
    EXPECT_EQ(JsonReader::MemberText(value, "shortUrl"), "b");
    EXPECT_EQ(JsonReader::MemberText(value, "ShortUrl"), "a");  // the first in any case
}

// MemberText reads only from an object. An array holding one, a bare string and a null value all
// give "".
TEST(Json, MembersOnlyOfObjects) {
    JsonReader reader;
    EXPECT_EQ(JsonReader::MemberText(reader.Parse("[{\"Name\":\"a\"}]"), "Name"), "");
    EXPECT_EQ(JsonReader::MemberText(reader.Parse("\"Name\""), "Name"), "");
    EXPECT_EQ(JsonReader::MemberText(nullptr, "Name"), "");
}

// ToJsonText reflects only the latest parse, yet the value returned by the first Parse stays
// readable after the second.
TEST(Json, SecondParseReplacesTheCurrentValue) {
    JsonReader reader;
    const JsonValue first = reader.Parse("{\"Name\":\"first\"}");
    const JsonValue second = reader.Parse("{\"Name\":\"second\",\"x\":1}");
    EXPECT_EQ(reader.ToJsonText(), "{\"Name\":\"second\",\"x\":1}");
    EXPECT_EQ(JsonReader::MemberText(first, "Name"), "first");  // values outlive the next Parse
    EXPECT_EQ(JsonReader::MemberText(second, "Name"), "second");
}

// U+0E01 has no GBK form. It becomes "?" in the member text and in the compact text alike.
TEST(Json, CharactersGbkLacksBecomeQuestionMarks) {
    JsonReader reader;
    const JsonValue value = reader.Parse("{\"a\":\"x\\u0e01y\"}");
    EXPECT_EQ(JsonReader::MemberText(value, "a"), "x?y");
    EXPECT_EQ(reader.ToJsonText(), "{\"a\":\"x?y\"}");
}

}  // namespace
}  // namespace dq
