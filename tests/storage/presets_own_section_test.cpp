/*
 * Tests the presets store's own section, which keeps what the main preset keys do not: the
 * hot-list radio choice, the source encoding flag and the selected row of the interface list. Each
 * test saves from a FakeForm with PresetStore::saveAll or SaveInterfaceRow, then restores into a
 * fresh FakeForm with RestoreOwnChoices or RestoreInterfaceRow. Stored values are read back
 * through the fixture's own() helper. Each test gets its own temporary directory, store and
 * message recorder, so no test sees another's file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/news_catalogue.h"
#include "presets_temp_dir.h"
#include "storage/own_preset_keys.h"
#include "storage/own_presets.h"
#include "storage/preset_store.h"
#include "support/fake_form.h"
#include "support/recording_messages.h"
#include "text/encoding.h"

namespace dq {
namespace {

using testing::FakeForm;
using testing::RecordingMessages;
using testing::TempDir;

// The interface list control used by the row tests; rows are added, selected and read back under
// this name.
constexpr const char* kList = "超级列表框_接口列表";

class OwnSection : public ::testing::Test {
protected:
    // Reads from the own section, not from the preset section that the one-argument read uses.
    Text own(const Text& key) const { return store.read(own_preset::Section(), key); }

    TempDir dir;
    // Declared after dir because members are built in declaration order and the store needs dir's
    // path.
    PresetStore store{dir.path()};
    RecordingMessages messages;
};

TEST_F(OwnSection, SaveKeepsTheHotListChoiceAndTheEncodingAndRestoreBringsThemBack) {
    FakeForm saved;
    // The store holds ANSI text, so expected values go through Utf8ToAnsi before they are
    // compared.
    saved.indexes["高级选择夹_新闻"] = 1;
    saved.checks["单选框_微博"] = true;
    saved.checks["单选框_gb2312"] = true;
    store.saveAll(saved, HotListControls(), messages);
    EXPECT_EQ(own(own_preset::HotListChoice()), Utf8ToAnsi("单选框_微博"));
    // The encoding flag is saved as the false word because gb2312, not utf8, is checked.
    EXPECT_EQ(own(own_preset::CustomSourceUtf8()), Utf8ToAnsi("假"));

    FakeForm restored;
    restored.checks["单选框_utf8"] = true;  // as designed
    // Restoring sets the encoding radios from the stored flag, which also unchecks the design-time
    // utf8 radio.
    RestoreOwnChoices(restored, store, HotListControls());
    EXPECT_TRUE(restored.checked("单选框_微博"));
    EXPECT_TRUE(restored.checked("单选框_gb2312"));
    EXPECT_FALSE(restored.checked("单选框_utf8"));

    // A later save without a hot-list choice keeps the earlier one.
    FakeForm other;
    // This form checks no hot-list radio, so HotListChoice keeps its earlier value while the
    // encoding flag is rewritten to true.
    other.checks["单选框_utf8"] = true;
    store.saveAll(other, HotListControls(), messages);
    EXPECT_EQ(own(own_preset::HotListChoice()), Utf8ToAnsi("单选框_微博"));
    EXPECT_EQ(own(own_preset::CustomSourceUtf8()), Utf8ToAnsi("真"));
}

TEST_F(OwnSection, MissingOrUnknownValuesLeaveTheDesignState) {
    // The stored choice names a radio that is no hot-list choice, and no encoding key exists, so
    // restoring must change nothing.
    store.write(own_preset::Section(), own_preset::HotListChoice(), Utf8ToAnsi("单选框_综合"));
    FakeForm form;
    form.checks["单选框_utf8"] = true;
    const FakeForm before = form;
    RestoreOwnChoices(form, store, HotListControls());  // a page-0 radio is no hot-list choice; no encoding saved
    // Comparing the whole checks map proves that no radio was added or cleared.
    EXPECT_EQ(form.checks, before.checks);
}

TEST_F(OwnSection, TheSelectedInterfaceRowIsSavedAndComesBackAsTheOneSelectedRow) {
    FakeForm window;
    window.addRow(kList, {"1", "a"});
    // Row 0 comes before it, so restoring must pick this row by its selection, not by its
    // position.
    const std::vector<Text> chosen = {"2", "b", "POST", "c", "1.0", "u=$Url$", "https://s/api"};
    window.addRow(kList, chosen);
    // An empty return means success; with no row selected nothing is written, and the preset file
    // is not even created.
    EXPECT_EQ(SaveInterfaceRow(window, store), "");
    EXPECT_FALSE(std::filesystem::exists(store.path()));  // nothing selected, nothing written

    FakeForm unattended;
    RestoreInterfaceRow(unattended, store);
    EXPECT_EQ(unattended.rowCount(kList), 0);

    window.setSelectedRow(kList, 1);
    EXPECT_EQ(SaveInterfaceRow(window, store), "");
    RestoreInterfaceRow(unattended, store);
    ASSERT_EQ(unattended.rowCount(kList), 1);
    // The restored list holds only the saved row, at index 0, and that row is selected.
    EXPECT_EQ(unattended.selectedRow(kList), 0);
    for (int column = 0; column < own_preset::kInterfaceColumns; ++column) {
        EXPECT_EQ(unattended.cell(kList, 0, column), chosen[static_cast<std::size_t>(column)]);
    }
}

// The selection cleared clears the saved row: the run without the window then shortens
// through no service, as the window does.
TEST_F(OwnSection, TheSavedInterfaceRowIsClearedWithTheSelection) {
    FakeForm window;
    window.addRow(kList, {"1", "b", "POST", "c", "1.0", "u=$Url$", "https://s/api"});
    window.setSelectedRow(kList, 0);
    ASSERT_EQ(SaveInterfaceRow(window, store), "");

    FakeForm refilled;
    // The refilled list has no selection, so saving erases the earlier saved row instead of
    // keeping it.
    refilled.addRow(kList, {"1", "other"});
    EXPECT_EQ(SaveInterfaceRow(refilled, store), "");
    FakeForm unattended;
    RestoreInterfaceRow(unattended, store);
    EXPECT_EQ(unattended.rowCount(kList), 0);
    // Every interface row key reads empty, not only the one a restore might look at first.
    for (const Text* key : own_preset::InterfaceRowKeys())
        EXPECT_EQ(store.read(own_preset::Section(), *key), "");
}

}  // namespace
}  // namespace dq
