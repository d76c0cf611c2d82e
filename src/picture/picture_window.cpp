/*
 * Runs the picture dialog: preview fills the current tab's rich-text boxes from the main form and
 * the workbench state, addQrPicture and the event filter place a QR picture, and exportPicture
 * grabs the current tab's page, writes it as JPEG and may post it to the group robots. Every
 * action picks its page from the tab index, and the third tab has no page. The main form and the
 * state are held by reference and must outlive the window, while lastQrFile_ and dragGrip_ carry
 * the QR choice and the drag between calls.
 */
#include "picture/picture_window.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextEdit>

#include "appearance/skin_exempt.h"
#include "content/weather.h"
#include "forms/busy_state.h"
#include "forms/control_names.h"
#include "forms/qt_text.h"
#include "forms/window_pictures.h"
#include "picture/life_page_view.h"
#include "picture/page_text.h"
#include "picture/picture_export.h"
#include "picture/picture_texts.h"
#include "robots/post_briefing.h"
#include "storage/run_directory.h"
#include "ui_picture_window.h"
#include "web/fetch.h"

namespace dq {
namespace {

// The tab indexes of 高级选择夹_图片, used by preview, addQrPicture and exportPicture alike.
enum Page { kWeatherPage = 0, kStandardPage = 1 };

// The web view inside 外形框1: only the band 334 to 409 px below the page's top shows.
const QRect kLifePageViewGeometry(-4, -334, 688, 528);

}  // namespace

PictureWindow::PictureWindow(const Form& mainForm, const WorkbenchState& state,
                             std::string directory, QWidget* parent, Clock clock)
    : QDialog(parent),
      ui_(std::make_unique<Ui::PictureWindow>()),
      mainForm_(mainForm),
      state_(state),
      directory_(std::move(directory)),
      clock_(std::move(clock)),
      dialogs_(this) {
    RegisterWindowPictures();
    ui_->setupUi(this);
    // The size setupUi gave the dialog becomes fixed, so the pages keep the layout the export
    // relies on.
    setFixedSize(size());
    // The pages become the exported pictures: white paper, the same whatever the skin.
    for (QWidget* page : {ui_->外形框_图片, ui_->外形框_图片1}) {
        SetSkinExempt(*page);
        QPalette paper = page->palette();
        paper.setColor(QPalette::Window, Qt::white);
        page->setPalette(paper);
        page->setAutoFillBackground(true);
    }
    ui_->透明标签1->setText(ToQString(picture_texts::FolderLabel(PortableLayout(), directory_)));

    // May give no view; the weather page then shows no band, and previewWeatherPage skips
    // navigating.
    lifePageView_ = CreateLifePageView(*ui_->外形框1);
    if (lifePageView_) {
        lifePageView_->setObjectName(QString::fromUtf8(controls::kLifePageView.data(),
                                                       controls::kLifePageView.size()));
        // The negative offsets shift the 688-px-wide view left and up, so the band of the page
        // starting 334 px down lands at the top of 外形框1.
        lifePageView_->setGeometry(kLifePageViewGeometry);
    }
    // Both QR boxes stay hidden until addQrPicture; the filter installed here is what lets
    // eventFilter drag them.
    for (QLabel* qr : {ui_->图片框2, ui_->图片框4}) {
        qr->hide();
        qr->installEventFilter(this);
    }

    connect(ui_->按钮2, &QPushButton::clicked, this, &PictureWindow::preview);
    connect(ui_->按钮1, &QPushButton::clicked, this, &PictureWindow::exportPicture);
    connect(ui_->按钮_二维码, &QPushButton::clicked, this, &PictureWindow::addQrPicture);
    connect(ui_->按钮4, &QPushButton::clicked, this, &QDialog::close);
}

PictureWindow::~PictureWindow() = default;

void PictureWindow::preview() {
    switch (ui_->高级选择夹_图片->currentIndex()) {
    case kWeatherPage: previewWeatherPage(); break;
    case kStandardPage: previewStandardPage(); break;
    default: break;  // the empty third page
    }
}

void PictureWindow::previewWeatherPage() {
    // Cleared before any text is set, so a failing step cannot leave the last preview's header
    // behind.
    ui_->超级编辑框_头部->clear();
    if (lifePageView_) {
        const Text address = WeatherLifePageAddress(CitySlug(mainForm_));
        NavigateLifePageView(*lifePageView_, QUrl(ToQString(address)));
    }
    SetPageText(*ui_->超级编辑框_头部,
                ToQString(WeatherWeekLine(state_) + picture_texts::Rule()));
    SetPageText(*ui_->超级编辑框_新闻, ToQString(mainForm_.text(controls::kNewsBox)));
}

void PictureWindow::previewStandardPage() {
    ui_->超级编辑框_头部->clear();
    BusyState busy;  // the range line fetches the weather page again
    // Pages the range line asks for are fetched on demand, with BusyState's pump keeping the
    // window painted while they load.
    FetchesAhead pages(BusyState::Pump());  // fetched when asked, the window painting meanwhile
    // The pieces in this order: each may show its own message.
    Text header = WeatherHeader(mainForm_, state_, dialogs_);
    // The header ends in CR LF, which SetPageText turns into a line break before the week line.
    header += "\r\n";
    header += WeatherWeekLine(state_);
    header += picture_texts::Rule();
    Text weather = WeatherAverageText(state_);
    weather += WeatherRangeLine(mainForm_, state_, &pages);
    weather += WeatherDetailLine(state_, dialogs_);
    SetPageText(*ui_->超级编辑框_头部1, ToQString(header));
    SetPageText(*ui_->超级编辑框_天气1, ToQString(weather));
    SetPageText(*ui_->超级编辑框_新闻1, ToQString(mainForm_.text(controls::kNewsBox)));
}

void PictureWindow::addQrPicture() {
    // Both boxes are shown and raised above the page text before the tab is checked, so they show
    // even on the third tab, where the method returns with no picture set.
    ui_->图片框2->show();
    ui_->图片框4->show();
    ui_->图片框2->raise();
    ui_->图片框4->raise();
    QLabel* target = nullptr;
    switch (ui_->高级选择夹_图片->currentIndex()) {
    case kWeatherPage: target = ui_->图片框2; break;
    case kStandardPage: target = ui_->图片框4; break;
    default: return;
    }
    // Like the platform's file dialog, a cancelled dialog keeps the name chosen last time.
    const QString chosen = dialogs_.openFileName(QString(), QString::fromUtf8(picture_texts::kQrFilter));
    // A cancelled dialog returns empty, so the last file is loaded again; if none was ever chosen,
    // or the file can't be read, the null pixmap clears the box.
    if (!chosen.isEmpty()) lastQrFile_ = chosen;
    QPixmap picture;
    QFile file(lastQrFile_);
    if (!lastQrFile_.isEmpty() && file.open(QIODevice::ReadOnly)) picture.loadFromData(file.readAll());
    target->setPixmap(picture);
}

// The left button drags a QR box anywhere inside its page.
bool PictureWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* qr = qobject_cast<QLabel*>(watched);
    // Only the two QR boxes are handled; every other object gets the dialog's usual filtering.
    if (!qr || (qr != ui_->图片框2 && qr != ui_->图片框4)) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        // The press point in the box's own coordinates, kept so the box moves with the pointer
        // instead of jumping its corner to it.
        dragGrip_ = mouse->position().toPoint();
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A move without the left button held is not a drag and is passed on.
        if (!(mouse->buttons() & Qt::LeftButton)) return false;
        const QWidget* page = qr->parentWidget();
        // Box at (100, 50), grip (10, 10), pointer now at (30, 25) in the box: the box goes to
        // (120, 65).
        QPoint place = qr->pos() + mouse->position().toPoint() - dragGrip_;
        // A 200-px box on a 640-px page stays within x 0 to 440; std::max keeps the upper bound at
        // least 0 when the box is wider than the page, as std::clamp requires.
        place.setX(std::clamp(place.x(), 0, std::max(0, page->width() - qr->width())));
        place.setY(std::clamp(place.y(), 0, std::max(0, page->height() - qr->height())));
        qr->move(place);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PictureWindow::exportPicture() {
    QWidget* page = nullptr;
    switch (ui_->高级选择夹_图片->currentIndex()) {
    case kWeatherPage: page = ui_->外形框_图片; break;
    case kStandardPage: page = ui_->外形框_图片1; break;
    default: return;
    }
    // Frames the web view has rendered meanwhile arrive as events: let them in first.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // grab paints the page with its children, so the QR box and the web band go into the picture.
    const PictureExport exported = ExportPicture(page->grab().toImage(), directory_, clock_());
    if (!exported.error.empty()) {
        dialogs_.show(picture_texts::NotExported(exported.wanted, exported.error),
                      MessageIcon::Error);
        return;
    }
    // The success message comes before posting, which happens only when 选择框_发到群 is checked and
    // reports its own outcome.
    dialogs_.showSuccess();
    if (ui_->选择框_发到群->isChecked()) postToGroup(exported.path);
}

// The picture just written, as the robots get it: the file's bytes.
void PictureWindow::postToGroup(const std::string& picture) {
    QFile file(QString::fromStdString(picture));
    // The export succeeded, so the message names the written file and the reason the read failed.
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs_.show(picture_texts::NotPosted(picture, file.errorString().toStdString()),
                      MessageIcon::Error);
        return;
    }
    const QByteArray jpeg = file.readAll();
    // Busy while the robots are posted to; the pump runs whenever a post waits.
    BusyState busy;
    robots::PostPictureToGroup(std::string_view(jpeg.constData(), jpeg.size()), dialogs_,
                               directory_, BusyState::Pump());
}

}  // namespace dq
