/*
 * Tests PresetStore, the INI file that holds the form's presets. The tests cover where the file
 * lives, the exact bytes of a fresh save, and reading values back as text, integers and flags.
 * They also cover how a save merges into a file that already exists and how failed writes are
 * reported. Each test builds its own TempDir and store, and uses ReadBytes and WriteBytes to check
 * raw bytes or to seed files that saveAll would never write. saveAll reports through
 * RecordingMessages: one success window when the file is written, or one shown error message when
 * it is not.
 */
#include "storage/preset_store.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "content/news_catalogue.h"
#include "presets_temp_dir.h"
#include "storage/own_preset_keys.h"
#include "storage/preset_keys.h"
#include "support/fake_form.h"
#include "support/recording_messages.h"
#include "text/encoding.h"

namespace dq {
namespace {

using testing::FakeForm;
using testing::ReadBytes;
using testing::RecordingMessages;
using testing::TempDir;
using testing::WriteBytes;

// Converts a UTF-8 literal to the ANSI encoding the store uses, so expected values match the
// file's bytes.
Text Gbk(const char* utf8) { return Utf8ToAnsi(utf8); }

// The form that the golden file below was written from by hand.
FakeForm GoldenForm() {
    FakeForm form;
    form.texts["城镇"] = Gbk("北京");
    form.texts["自定义头部"] = Gbk("早安晨报");
    form.texts["编辑框_寄语"] = Gbk("千里之行，始于足下。");
    form.texts["编辑框_寄语头部"] = Gbk("今日寄语");
    form.indexes["皮肤_组合框"] = 2;
    form.indexes["组合框_新闻条数"] = 3;
    form.indexes["高级选择夹_新闻"] = 0;
    form.checks["选择框_开启网址"] = true;
    form.checks["单选框_天气开"] = true;
    form.checks["单选框_科技"] = true;
    return form;
}

TEST(PresetStore, FileLivesInTheGivenDirectory) {
    const PresetStore store("/some/dir");
    // The file name is simply joined to the given directory; the directory does not need to exist.
    EXPECT_EQ(store.path(), "/some/dir/配置文件.ini");
}

TEST(PresetStore, FreshSaveWritesTheKeysInOrderAsGbkWithCrLf) {
    TempDir dir;
    const PresetStore store(dir.path());
    RecordingMessages messages;
    store.saveAll(GoldenForm(), HotListControls(), messages);
    EXPECT_EQ(messages.successWindows, 1);
    EXPECT_TRUE(messages.shown.empty());
    // One byte comparison checks the key order, the GBK encoding and the CR LF line ends together.
    EXPECT_EQ(ReadBytes(store.path()),
              ReadBytes(std::string(DQ_PRESETS_FIXTURES) + "/presets_fresh_save.ini"));
}

TEST(PresetStore, SavedPresetsReadBack) {
    TempDir dir;
    const PresetStore store(dir.path());
    FakeForm form;  // empty texts, nothing selected or checked
    form.texts["城镇"] = Gbk("石家庄 Shijiazhuang");
    // Page 3 stores no NewsChoice, as the last check shows.
    form.indexes["高级选择夹_新闻"] = 3;
    form.checks["选择框_开启短链"] = true;
    RecordingMessages messages;
    store.saveAll(form, HotListControls(), messages);

    struct Case {
        Text key;
        Text value;
    };
    // Unset controls still save defaults: empty texts, -1 for the unselected skin, 4 for the news
    // count and the false word for unchecked boxes.
    const Case cases[] = {
        {preset::City(), Gbk("石家庄 Shijiazhuang")},
        {preset::Header(), ""},
        {preset::Quote(), ""},
        {preset::QuoteHeader(), ""},
        {preset::Skin(), "-1"},
        {preset::NewsCount(), "4"},
        {preset::NewsPage(), "3"},
        {preset::LinksOn(), Gbk("假")},
        {preset::ShortLinksOn(), Gbk("真")},
        {preset::WeatherOn(), Gbk("假")},
    };
    for (const Case& c : cases) {
        // Keys are ANSI, so they are converted back to UTF-8 to make the trace readable.
        SCOPED_TRACE(AnsiToUtf8(c.key));
        EXPECT_EQ(store.read(c.key), c.value);
    }
    // Empty controls still write their keys.
    EXPECT_NE(ReadBytes(store.path()).find(Text(preset::Header()) + "=\r\n"), std::string::npos);
    // readInt and readFlag parse the same stored text: "4" gives 4, and the true word gives true.
    EXPECT_EQ(store.readInt(preset::NewsCount()), 4);
    EXPECT_TRUE(store.readFlag(preset::ShortLinksOn()));
    EXPECT_FALSE(store.readFlag(preset::LinksOn()));
    EXPECT_EQ(store.read(preset::NewsChoice()), "");  // page 3 has no numbered choice
}

TEST(PresetStore, SaveKeepsOtherSectionsAndReplacesValuesWhereTheyStand) {
    TempDir dir;
    const PresetStore store(dir.path());
    // The section header line exactly as it appears in the file; its length is used for the
    // offsets below.
    const Text section = "[" + Text(preset::Section()) + "]\r\n";
    // Seeds one section before the presets section and one after it, plus a hand-added key inside
    // the presets section.
    WriteBytes(store.path(), "[other]\r\nx=1\r\n" + section + Text(preset::WeatherOn()) + "=" +
                                 Gbk("真") + "\r\nhand=kept\r\n\r\n[tail]\r\ny=2\r\n");
    FakeForm form = GoldenForm();
    form.checks["单选框_天气开"] = false;
    RecordingMessages messages;
    store.saveAll(form, HotListControls(), messages);

    const std::string content = ReadBytes(store.path());
    // 14 is the length of "[other]\r\nx=1\r\n"; that section and the presets header must stay
    // first, byte for byte.
    EXPECT_EQ(content.substr(0, 14 + section.size()), "[other]\r\nx=1\r\n" + section);
    // The existing weather key is rewritten in place and hand=kept stays after it. Keys that were
    // missing, starting with City, are added after the section's last line and before its blank
    // line.
    EXPECT_EQ(content.find(Text(preset::WeatherOn()) + "=" + Gbk("假") + "\r\nhand=kept\r\n" +
                           Text(preset::City()) + "="),
              14 + section.size());
    // Our own section comes new, at the end.
    const Text own = "[Dawnquill]\r\n" + own_preset::CustomSourceUtf8() + "=" + Gbk("假") + "\r\n";
    // 17 is the byte length of "\r\n\r\n[tail]\r\ny=2\r\n". The new own section comes after the
    // tail section and holds only the encoding flag, since GoldenForm makes no hot-list choice.
    EXPECT_EQ(content.substr(content.size() - 17 - own.size()), "\r\n\r\n[tail]\r\ny=2\r\n" + own);
    // A key the store never wrote can still be read.
    EXPECT_EQ(store.read("hand"), "kept");
}

TEST(PresetStore, KeysAreFoundWhateverTheirCaseAndSpaces) {
    TempDir dir;
    const PresetStore store(dir.path());
    // Spaces around the section name, the key and the value, and a key in mixed case.
    WriteBytes(store.path(), "[ " + Text(preset::Section()) + " ]\r\n  Mode  =  Fast  \r\n " +
                                 Text(preset::City()) + " = " + Gbk("北京") + "\r\n");
    EXPECT_EQ(store.read("MODE"), "Fast");
    EXPECT_EQ(store.read(preset::City()), Gbk("北京"));
    // The matched line is rewritten as Key=Value, keeping the key's spelling from the file; other
    // lines keep their spacing.
    EXPECT_EQ(store.write("mode", "Slow"), "");
    EXPECT_EQ(ReadBytes(store.path()), "[ " + Text(preset::Section()) + " ]\r\nMode=Slow\r\n " +
                                           Text(preset::City()) + " = " + Gbk("北京") + "\r\n");
}

TEST(PresetStore, MissingFileSectionOrKeyReadsEmpty) {
    TempDir dir;
    const PresetStore store(dir.path());
    // With no file at all, read gives empty, readInt gives 0 and readFlag gives false.
    EXPECT_EQ(store.read(preset::City()), "");
    EXPECT_EQ(store.readInt(preset::NewsCount()), 0);
    EXPECT_FALSE(store.readFlag(preset::WeatherOn()));
    // A key that exists only in another section is not found.
    WriteBytes(store.path(), "[other]\r\n" + Text(preset::City()) + "=x\r\n");
    EXPECT_EQ(store.read(preset::City()), "");
}

TEST(PresetStore, ReadReturnsAtMost10239BytesAndWholeCharacters) {
    struct Case {
        const char* name;
        Text value;
        Text expected;
    };
    // One two-byte GBK character; 6000 of them make 12000 bytes.
    const Text chinese = Gbk("中");
    Text longChinese;
    for (int i = 0; i < 6000; ++i) longChinese += chinese;
    // The limit is 10239 bytes. The two-byte text is cut to 10238 bytes because 10239 would split
    // the last character in half.
    const Case cases[] = {
        {"ascii over the limit", Text(20000, 'a'), Text(10239, 'a')},
        {"ascii at the limit", Text(10239, 'a'), Text(10239, 'a')},
        {"two-byte characters over the limit", longChinese, longChinese.substr(0, 10238)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh directory, so no earlier value carries over.
        TempDir dir;
        const PresetStore store(dir.path());
        ASSERT_EQ(store.write(preset::Quote(), c.value), "");
        EXPECT_EQ(store.read(preset::Quote()), c.expected);
    }
}

TEST(PresetStore, JunkValuesReadAsLeadingIntegerOrFalse) {
    TempDir dir;
    const PresetStore store(dir.path());
    struct IntCase {
        Text value;
        std::int32_t expected;
    };
    // readInt takes an optional sign and the leading digits: "12abc" gives 12 and "+7x" gives 7.
    // Text without a leading digit, a GBK digit word included, gives 0.
    const IntCase ints[] = {{"8", 8}, {"12abc", 12}, {"-3", -3}, {"+7x", 7},
                            {"abc", 0}, {"", 0},      {Gbk("八"), 0}};
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.value);
        ASSERT_EQ(store.write(preset::NewsCount(), c.value), "");
        EXPECT_EQ(store.readInt(preset::NewsCount()), c.expected);
    }
    struct FlagCase {
        Text value;
        bool expected;
    };
    // Only the exact true word reads true; "1", "true", and longer text that starts with the true
    // word all read false.
    const FlagCase flags[] = {{Gbk("真"), true},  {Gbk("假"), false},   {"", false},
                              {"1", false},        {"true", false},      {Gbk("真真"), false},
                              {Gbk("真的"), false}};
    for (const FlagCase& c : flags) {
        SCOPED_TRACE(c.value);
        ASSERT_EQ(store.write(preset::WeatherOn(), c.value), "");
        EXPECT_EQ(store.readFlag(preset::WeatherOn()), c.expected);
    }
}

TEST(PresetStore, LineBreaksInAValueCannotAddKeys) {
    TempDir dir;
    const PresetStore store(dir.path());
    // Mixes CR LF, a lone CR and a lone LF, shaped so that writing the value unchanged would
    // create a NewsChoice line.
    const Text injected = "x\r\n" + Text(preset::NewsChoice()) + "=9\ry\nz";
    ASSERT_EQ(store.write(preset::Quote(), injected), "");
    // Each line break becomes one space, so the value stays on one line and NewsChoice stays
    // unset.
    EXPECT_EQ(store.read(preset::Quote()), "x " + Text(preset::NewsChoice()) + "=9 y z");
    EXPECT_EQ(store.read(preset::NewsChoice()), "");
}

// A failed save is reported as an error naming the file and the reason, never as success.
// Both failures below also stop root, whom permission bits do not.
TEST(PresetStore, TextValuesComeBackByteForByteFullWidthSpacesIncluded) {
    TempDir dir;
    const PresetStore store(dir.path());
    FakeForm form;
    // Full-width spaces at both ends; unlike the ASCII spaces that read trims, they come back
    // unchanged.
    form.texts["自定义头部"] = Gbk("　早安　");
    form.texts["城镇"] = Gbk("　石家庄");
    RecordingMessages messages;
    store.saveAll(form, HotListControls(), messages);
    EXPECT_EQ(store.read(preset::Header()), Gbk("　早安　"));
    EXPECT_EQ(store.read(preset::City()), Gbk("　石家庄"));
}

TEST(PresetStore, AReadOnlyPresetFileIsReportedAndKept) {
    TempDir dir;
    const PresetStore store(dir.path());
    const Text before = "[" + preset::Section() + "]\r\n" + preset::City() + "=" + Gbk("北京") + "\r\n";
    WriteBytes(store.path(), before);
    ASSERT_EQ(::chmod(store.path().c_str(), 0444), 0);

    RecordingMessages messages;
    store.saveAll(GoldenForm(), HotListControls(), messages);
    EXPECT_EQ(messages.successWindows, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    // rfind from position 0 tests that the message starts with the failure text.
    EXPECT_EQ(messages.shown[0].text.rfind(Gbk("保存预设失败"), 0), 0u);
    EXPECT_NE(store.write(preset::City(), "x"), "");
    // The failed save neither truncated nor partly rewrote the read-only file.
    EXPECT_EQ(ReadBytes(store.path()), before);
}

TEST(PresetStore, SaveThatCannotWriteShowsAnErrorInsteadOfSuccess) {
    struct Case {
        const char* name;
        bool pathIsDirectory;  // else the directory itself is missing
    };
    const Case cases[] = {{"preset path is a directory", true}, {"directory is missing", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Either a directory blocks the file's path, or the store's directory does not exist.
        const std::string directory = c.pathIsDirectory ? dir.path() : dir.path() + "/missing";
        const PresetStore store(directory);
        if (c.pathIsDirectory) std::filesystem::create_directory(store.path());

        RecordingMessages messages;
        store.saveAll(GoldenForm(), HotListControls(), messages);
        EXPECT_EQ(messages.successWindows, 0);
        ASSERT_EQ(messages.shown.size(), 1u);
        const Text& text = messages.shown[0].text;
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(text.rfind(Gbk("保存预设失败"), 0), 0u);
        // The path is UTF-8 and the message is ANSI, so the path is converted before it is
        // searched for.
        EXPECT_NE(text.find(Utf8ToAnsi(store.path())), std::string::npos);
        const std::size_t open = text.find(Gbk("（"));
        ASSERT_NE(open, std::string::npos);
        // Each full-width bracket is two GBK bytes, so more than 4 bytes after open means a reason
        // of at least one byte.
        EXPECT_GT(text.size(), open + 4);  // a reason between the brackets
        EXPECT_EQ(text.substr(text.size() - 2), Gbk("）"));

        EXPECT_NE(store.write(preset::City(), "x"), "");
        EXPECT_EQ(c.pathIsDirectory, std::filesystem::is_directory(store.path()));
        // Nothing was written inside the blocking directory, and the missing directory was not
        // created.
        EXPECT_TRUE(std::filesystem::is_empty(c.pathIsDirectory ? store.path() : dir.path()));
    }
}

}  // namespace
}  // namespace dq
