// The unattended run and the window's one-click give the same file for the same presets.
#include <QPushButton>
#include <QTreeWidget>

#include "storage/own_preset_keys.h"
#include "storage/preset_store.h"
#include "unattended/exit_status.h"
#include "unattended/generate_fixture.h"
#include "unattended/generate_run.h"
#include "workbench/main_window.h"
#include "workbench/test_main_window_fixture.h"

namespace dq {
namespace {

using testing::CannedResponse;
using testing::ReadBytes;

// The window under test and RunGenerate share the fixture's run directory and loopback pages, so
// both read the same presets.
class WindowParityTest : public testing::WidgetTest, public testing::GenerateFixture {
protected:
    // A new window on each call loads whatever presets were written before it.
    std::unique_ptr<MainWindow> openWindow() {
        return std::make_unique<MainWindow>(state, directory.path());
    }
    WorkbenchState state;
};

TEST_F(WindowParityTest, GenerateWritesWhatTheWindowsOneClickWrites) {
    struct Case {
        const char* name;
        std::vector<Preset> own;
        std::vector<Preset> changed;
    };
    const Case cases[] = {
        {"channel news with links", {}, {}},
        {"weather off, custom quote header",
         {},
         {{"天气开关", "假"}, {"寄语头部", "今日一句"}, {"网址链接是否开启", "假"}}},
        {"custom page read as gb2312 (nothing to match)",
         {{"自定义信息源utf8", "假"}},
         {{"新闻选项卡", "3"}, {"信息源名称", "门户"}, {"信息源网址", "https://www.chinanews.com.cn/"},
          {"信息源正则", "<b>(.*?)</b>"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto presets = MorningPresets();
        // A changed key replaces its value in place, or is appended when MorningPresets lacks it,
        // as 信息源名称 is in the custom-page case.
        for (const auto& change : c.changed) {
            bool replaced = false;
            for (auto& preset : presets) {
                if (std::string(preset.first) == change.first) preset.second = change.second, replaced = true;
            }
            if (!replaced) presets.push_back(change);
        }
        writePresets(presets, c.own);

        auto window = openWindow();
        window->findChild<QPushButton*>(QStringLiteral("一键生成"))->click();
        const std::string fromWindow = ReadBytes(wxPath());
        // The window is closed first so that only the unattended run writes the wx.txt being
        // compared.
        window.reset();
        std::filesystem::remove(wxPath());

        std::ostringstream out, err;
        // The status is not checked, since the custom-page case is expected to match nothing; only
        // the file bytes are compared.
        RunGenerate({directory.path(), "", false}, out, err);
        EXPECT_EQ(ReadBytes(wxPath()), fromWindow) << err.str();
        // Guards against both sides agreeing on an empty or missing file.
        EXPECT_FALSE(fromWindow.empty());
    }
}

TEST_F(WindowParityTest, SelectingAnInterfaceRowStoresItsSevenTexts) {
    writePresets(MorningPresets());
    auto window = openWindow();
    QTreeWidget& list = *window->findChild<QTreeWidget*>(QStringLiteral("超级列表框_接口列表"));
    QStringList cells;
    for (const char* cell : {"1", "短网址甲", "POST", "作者", "1.0", "url=$Url$", "https://s.example/api"})
        cells << QString::fromUtf8(cell);
    list.addTopLevelItem(new QTreeWidgetItem(cells));
    list.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("2")}));
    // Selecting the row is what stores its texts; the store below reads them back from the preset
    // file, not from the window.
    list.setCurrentItem(list.topLevelItem(0));

    const PresetStore store(directory.path());
    int column = 0;
    // InterfaceRowKeys follows the seven columns in order, and column steps through the cells in
    // step with it.
    for (const Text* key : own_preset::InterfaceRowKeys()) {
        EXPECT_EQ(AnsiToUtf8(store.read(own_preset::Section(), *key)),
                  cells[column++].toStdString());
    }
}

// The list filled again leaves no row selected: the saved row goes too, so that the run
// without a window no longer shortens links through a service the window does not show as
// chosen.
TEST_F(WindowParityTest, FillingTheInterfaceListAgainClearsTheSavedRow) {
    writePresets(MorningPresets());
    site.route("gitee.com");
    // The list names one plug-in and an "end" entry; the assert after the click expects a single
    // row.
    site.server.on("gitee.com", "/Pemmik/Short-Url/raw/master/PlugList.json",
                   CannedResponse::Ok(R"({"list":["Plug/a.json","end"]})", "text/plain"));
    auto window = openWindow();
    QTreeWidget& list = *window->findChild<QTreeWidget*>(QStringLiteral("超级列表框_接口列表"));
    list.addTopLevelItem(new QTreeWidgetItem(
        QStringList{"1", "短网址甲", "POST", "作者", "1.0", "url=$Url$", "https://s.example/api"}));
    list.setCurrentItem(list.topLevelItem(0));
    const PresetStore store(directory.path());
    // Index 1 is the name column, checked before the refill to show the selection was stored.
    ASSERT_EQ(AnsiToUtf8(store.read(own_preset::Section(), *own_preset::InterfaceRowKeys()[1])),
              "短网址甲");

    window->findChild<QPushButton*>(QStringLiteral("按钮_获取接口"))->click();

    ASSERT_EQ(list.topLevelItemCount(), 1);  // the plug-in of the new list
    EXPECT_TRUE(list.selectedItems().isEmpty());
    // Every stored row key reads back empty after the refill.
    for (const Text* key : own_preset::InterfaceRowKeys())
        EXPECT_EQ(store.read(own_preset::Section(), *key), "") << AnsiToUtf8(*key);
}

}  // namespace
}  // namespace dq
