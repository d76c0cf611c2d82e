/*
 * Tests how PresetStore saves and restores the news choice: the current index of the news tab
 * control, and a number for the checked radio on that page. kNumbered is the page, number and
 * radio mapping the expectations are built on. saveAll or saveNewsChoice write the page and number
 * keys, and restoreNewsChoice reads them back into a form by selecting the tab and checking the
 * radio that matches both.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/news_catalogue.h"
#include "presets_temp_dir.h"
#include "storage/preset_keys.h"
#include "storage/preset_store.h"
#include "support/fake_form.h"
#include "support/recording_messages.h"

namespace dq {
namespace {

using testing::FakeForm;
using testing::RecordingMessages;
using testing::TempDir;

// The control whose current index is stored as the news page.
constexpr const char* kTabs = "高级选择夹_新闻";

// Numbers restart on each page (page 0 runs 1 to 18, page 2 runs 1 to 3), so a number names a
// radio only together with its page.
struct Numbered {
    int page;
    int number;
    const char* radio;
};

// The numbered news radio buttons, as the preset file stores them.
const Numbered kNumbered[] = {
    {0, 1, "单选框_综合"},  {0, 2, "单选框_国内"},  {0, 3, "单选框_国际"},
    {0, 4, "单选框_军事"},  {0, 5, "单选框_财经"},  {0, 6, "单选框_体育"},
    {0, 7, "单选框_科技"},  {0, 8, "单选框_游戏"},  {0, 9, "单选框_女人"},
    {0, 10, "单选框_房产"}, {0, 11, "单选框_娱乐"}, {0, 12, "单选框_医药"},
    {0, 13, "单选框_汽车"}, {0, 14, "单选框_安全"}, {0, 15, "单选框_能源"},
    {0, 16, "单选框_食品"}, {0, 17, "单选框_教育"}, {0, 18, "单选框_旅游"},
    {2, 1, "单选框_德阳"},  {2, 2, "单选框_成都"},  {2, 3, "单选框_兴华"},
};

// The controls that a restore checked.
std::vector<std::string> CheckedControls(const FakeForm& form) {
    // Only entries set to true are collected, so a radio explicitly set to false does not count as
    // checked.
    std::vector<std::string> names;
    for (const auto& [name, on] : form.checks) {
        if (on) names.push_back(name);
    }
    return names;
}

class NewsChoice : public ::testing::Test {
protected:
    TempDir dir;
    PresetStore store{dir.path()};
};

// The store is shared across rounds, so each save overwrites the last one. Each restore gets a
// fresh form, so checks from earlier rounds cannot leak into the result.
TEST_F(NewsChoice, EveryNumberedRadioSavesItsNumberAndRestoresToItself) {
    for (const Numbered& n : kNumbered) {
        SCOPED_TRACE(n.radio);
        FakeForm saved;
        saved.indexes[kTabs] = n.page;
        saved.checks[n.radio] = true;
        RecordingMessages messages;
        store.saveAll(saved, HotListControls(), messages);
        EXPECT_EQ(store.readInt(preset::NewsPage()), n.page);
        EXPECT_EQ(store.readInt(preset::NewsChoice()), n.number);

        FakeForm restored;
        store.restoreNewsChoice(restored);
        EXPECT_EQ(restored.currentIndex(kTabs), n.page);
        EXPECT_EQ(CheckedControls(restored), std::vector<std::string>{n.radio});
    }
}

// 旅游 is inserted first, yet the saved value is 10: the lowest number among the checked radios
// wins, not the first one set. An empty return means the save succeeded.
TEST_F(NewsChoice, TheLowestNumberCheckedIsSaved) {
    FakeForm form;
    form.indexes[kTabs] = 0;
    form.checks["单选框_旅游"] = true;  // first on the page, number 18
    form.checks["单选框_房产"] = true;  // number 10
    EXPECT_EQ(store.saveNewsChoice(form), "");
    EXPECT_EQ(store.read(preset::NewsChoice()), "10");
}

// Each case first stores 5. Pages 1 and 3 have no table entries, 石家庄 is not in the table, and 综合
// checked while page 1 is shown does not match the page. So only the page is updated and the
// number stays 5.
TEST_F(NewsChoice, PagesWithoutANumberedChoiceKeepTheOldNumber) {
    struct Case {
        int page;
        const char* checkedRadio;  // nullptr: nothing checked
    };
    const Case cases[] = {{0, nullptr},        {1, "单选框_知乎"}, {2, "单选框_石家庄"},
                          {2, nullptr},        {3, "单选框_utf8"}, {1, "单选框_综合"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + (c.checkedRadio ? c.checkedRadio : " none"));
        ASSERT_EQ(store.write(preset::NewsChoice(), "5"), "");
        FakeForm form;
        form.indexes[kTabs] = c.page;
        if (c.checkedRadio) form.checks[c.checkedRadio] = true;
        RecordingMessages messages;
        store.saveAll(form, HotListControls(), messages);
        EXPECT_EQ(store.readInt(preset::NewsPage()), c.page);
        EXPECT_EQ(store.read(preset::NewsChoice()), "5");
    }
}

// Trace: the first save stores page 0, number 2. The second save stores page 2 and leaves the
// number at 2. The restore then looks up 2 on page 2, which the table maps to 成都.
TEST_F(NewsChoice, RestoreAppliesAnOldNumberToTheSavedPage) {
    FakeForm channel;
    channel.indexes[kTabs] = 0;
    channel.checks["单选框_国内"] = true;  // number 2 of page 0
    RecordingMessages messages;
    store.saveAll(channel, HotListControls(), messages);

    FakeForm local;
    local.indexes[kTabs] = 2;  // nothing numbered checked: the 2 stays
    store.saveAll(local, HotListControls(), messages);

    FakeForm restored;
    store.restoreNewsChoice(restored);
    EXPECT_EQ(restored.currentIndex(kTabs), 2);
    EXPECT_EQ(CheckedControls(restored), std::vector<std::string>{"单选框_成都"});
}

// Every pair falls outside the table: 0, 19 and -1 on page 0; 4 on page 2; any number on pages 1,
// 3 and 4; non-numeric text; and an empty number. None of them may check a radio.
TEST_F(NewsChoice, RestoreChecksNothingOutsideTheTables) {
    struct Case {
        const char* page;
        const char* number;
    };
    const Case cases[] = {{"0", "0"},  {"0", "19"}, {"0", "-1"}, {"2", "4"},  {"1", "1"},
                          {"3", "1"},  {"4", "1"},  {"x", "y"},  {"0", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + "/" + c.number);
        ASSERT_EQ(store.write(preset::NewsPage(), c.page), "");
        ASSERT_EQ(store.write(preset::NewsChoice(), c.number), "");
        FakeForm restored;
        store.restoreNewsChoice(restored);
        EXPECT_TRUE(CheckedControls(restored).empty());
    }
}

// Number 7 on page 0 is 科技. 国际 was already checked, and both end up checked, so restoring adds a
// check without clearing the existing ones.
TEST_F(NewsChoice, RestoreOnlyChecksAndLeavesOtherButtonsAlone) {
    ASSERT_EQ(store.write(preset::NewsPage(), "0"), "");
    ASSERT_EQ(store.write(preset::NewsChoice(), "7"), "");
    FakeForm form;
    form.checks["单选框_国际"] = true;
    store.restoreNewsChoice(form);
    EXPECT_EQ(CheckedControls(form), (std::vector<std::string>{"单选框_国际", "单选框_科技"}));
}

}  // namespace
}  // namespace dq
