// Makes the README's screenshots from the real windows on the offscreen platform, as a user
// sees them on an ordinary morning: the main window after 一键生成 under 大海蓝色 and under
// 简约黑, and the picture 图片功能 → 标准天气 → 预览图片 → 生成图片 exports.
//
// Usage: readme_screenshots <output directory>
//
// The weather site and the news portal are loopback stand-ins serving a saved weather page of
// 石家庄 and a portal page of eight headlines; the process is confined to the loopback
// interface, so nothing leaves the machine. Boxes and windows are recorded instead of shown
// (the success window would otherwise wait for a click); any message box means a preview
// failed, and nothing is written then. The picture window is driven from the recorder's
// window handler. Its web view (the weather page's band) is not loaded: the standard page
// does not show it.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/news_catalogue.h"
#include "content/quotes.h"
#include "content/weather.h"
#include "forms/control_names.h"
#include "forms/dialogs.h"
#include "forms/qt_translations.h"
#include "forms/window_font.h"
#include "forms/workbench_state.h"
#include "support/loopback_site.h"
#include "text/encoding.h"
#include "workbench/main_window.h"

namespace {

using dq::Dialogs;
using dq::testing::CannedResponse;

// The skins shot, by their place in 皮肤_组合框.
constexpr int kSeaBlue = 0;
constexpr int kDark = 3;
// "星光不问赶路人，时光不负有心人。…" of the motivational quotes, the same on every run.
constexpr std::size_t kQuote = 8;

QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::string ReadFile(const char* path) {
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(std::string("cannot read ") + path);
    return file.readAll().toStdString();
}

// The presets of a user of 石家庄: weather on, the general news portal's first choice with
// eight headlines and no links, the skin given.
void WritePresets(const QTemporaryDir& run, int skin) {
    const std::string presets = "[配置文件]\r\n城镇=石家庄\r\n头部=石家庄早报\r\n寄语头部=每日寄语\r\n"
                                "新闻条数选=8\r\n新闻选项卡=0\r\n新闻选项=1\r\n网址链接是否开启=假\r\n"
                                "天气开关=真\r\n皮肤=" + std::to_string(skin) + "\r\n";
    QFile file(run.filePath(QStringLiteral("配置文件.ini")));
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the presets");
    const std::string gbk = dq::Utf8ToAnsi(presets);
    file.write(gbk.data(), static_cast<qsizetype>(gbk.size()));
}

// A click as the mouse gives it: the button takes the focus, then is clicked.
void Click(const QWidget& window, std::string_view name) {
    auto* button = window.findChild<QAbstractButton*>(Name(name));
    if (button == nullptr) throw std::runtime_error("no button " + std::string(name));
    button->setFocus(Qt::MouseFocusReason);
    button->click();
    QCoreApplication::processEvents();
}

// Every message box shown since the last call, on the error stream; false when there was one.
bool NoMessageShown() {
    bool none = true;
    for (const Dialogs::Shown& shown : Dialogs::shown()) {
        if (shown.kind != Dialogs::Shown::Kind::MessageBox) continue;
        std::cerr << "readme_screenshots: the program said: " << shown.text.toStdString() << "\n";
        none = false;
    }
    Dialogs::clearShown();
    return none;
}

// In the picture window: the page 标准天气, 预览图片, then 生成图片 (its success window answers
// at once).
int ExportStandardPicture(QDialog& window) {
    if (window.objectName() != QStringLiteral("PictureWindow")) return QDialog::Accepted;
    window.show();
    window.findChild<QTabWidget*>(Name(dq::controls::kPictureTabs))->setCurrentIndex(1);
    Click(window, dq::controls::kPicturePreview);
    Click(window, dq::controls::kPictureExport);
    return QDialog::Rejected;
}

// The exported JPEG of the run directory, as a PNG at out.
bool CopyExportedPicture(const QTemporaryDir& run, const QString& out) {
    const QStringList jpegs = QDir(run.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    if (jpegs.size() != 1) {
        std::cerr << "readme_screenshots: " << jpegs.size() << " pictures exported, not 1\n";
        return false;
    }
    return QImage(run.filePath(jpegs.front())).save(out);
}

// The main window under skin after 一键生成, grabbed to out; with picture, the picture it
// exports as well.
bool Shoot(int skin, const QString& out, const QString& picture = {}) {
    QTemporaryDir run;
    WritePresets(run, skin);
    dq::WorkbenchState state;
    dq::MainWindow window(state, run.path().toStdString());
    QCoreApplication::processEvents();
    Click(window, dq::controls::kDefaultHeader);
    Click(window, "一键生成");
    if (!NoMessageShown()) return false;
    if (!window.grab().save(out)) return false;
    if (picture.isEmpty()) return true;

    Dialogs::setWindowHandler(ExportStandardPicture);
    Click(window, "更换背景");
    Dialogs::setWindowHandler({});
    return NoMessageShown() && CopyExportedPicture(run, picture);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: readme_screenshots <output directory>\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dq::UseWindowFont(app);
    dq::UseQtChineseTranslations(app);
    Dialogs::TestMode recorded;
    dq::testing::FixQuoteDraw(kQuote);

    const std::string portal(dq::NewsCatalogue().front().host);
    dq::testing::LoopbackSite site({std::string(dq::kWeatherSiteHost), portal});
    site.server.on(std::string(dq::kWeatherSiteHost), "/shijiazhuang/",
                   CannedResponse::Ok(ReadFile(DQ_WEATHER_PAGE)));
    site.server.on(portal, "/", CannedResponse::Ok(ReadFile(DQ_PORTAL_PAGE)));

    const QDir out(QString::fromLocal8Bit(argv[1]));
    const bool made =
        Shoot(kSeaBlue, out.filePath(QStringLiteral("main-window-sea-blue.png")),
              out.filePath(QStringLiteral("exported-picture.png"))) &&
        Shoot(kDark, out.filePath(QStringLiteral("main-window-dark.png")));
    if (!made) std::cerr << "readme_screenshots: the screenshots were not all made\n";
    return made ? 0 : 1;
}
