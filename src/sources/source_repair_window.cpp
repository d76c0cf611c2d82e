/*
 * Edits the repair of one built-in news source: its page address, pattern, UTF-8 flag, and title
 * and link group numbers. The constructor fills the boxes from the request in force and fixes the
 * test's link base from the source once. Each pattern test then overlays the current UTF-8 and
 * group boxes through trialSettings. save writes a repair under the source's control and restore
 * removes it; each accepts only on success and otherwise shows the reason. OpenSourceRepair first
 * warns about an unreadable repair file, then runs the window modally.
 */
#include "sources/source_repair_window.h"

#include "content/news_extraction.h"
#include "forms/control_names.h"
#include "forms/plain_form.h"
#include "forms/qt_text.h"
#include "sources/pattern_test_button.h"
#include "sources/source_texts.h"
#include "storage/source_repairs.h"
#include "text/encoding.h"
#include "ui_source_repair_window.h"

namespace dq {
namespace {

// The link base the news preview puts in front of this source's links (the Deyang page's),
// so that the test shows links as the briefing will.
Text LinkBaseOf(const NewsSource& source) {
    // A scratch PlainForm stands in for the main window: selecting the source's tab page and
    // checking its control gives NewsLinkBase the same inputs it reads for that source.
    PlainForm form;
    form.setCurrentIndex(controls::kNewsTabs, source.tabPage);
    form.setChecked(source.control, true);
    return NewsLinkBase(form);
}

}  // namespace

SourceRepairWindow::SourceRepairWindow(const NewsSource& source, const Text& name,
                                       std::string runDirectory, const PatternTrialSettings& trial,
                                       QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::SourceRepairWindow>()),
      form_(*this),
      dialogs_(this),
      source_(source),
      runDirectory_(std::move(runDirectory)),
      trial_(trial) {
    ui_->setupUi(this);
    setFixedSize(size());
    setWindowTitle(QStringLiteral("修复信息源：") + ToQString(name));
    // The link base is set once and kept in trial_, so trialSettings only has to overlay the box
    // values.
    trial_.linkBase = LinkBaseOf(source);
    connect(ui_->按钮_保存修复, &QPushButton::clicked, this, &SourceRepairWindow::save);
    connect(ui_->按钮_恢复内置, &QPushButton::clicked, this, &SourceRepairWindow::restore);
    connect(ui_->按钮_取消修复, &QPushButton::clicked, this, &QDialog::reject);
    // A callable rather than fixed settings, so each test reads the UTF-8 box and group boxes as
    // they are when clicked.
    ConnectPatternTestButton(*ui_->按钮_测试, form_, controls::kRepairAddress,
                             controls::kRepairPattern, [this] { return trialSettings(); });
    fill(BuiltInNewsRequest(source_, runDirectory_));
    ui_->编辑框_修复网址->setFocus();
}

SourceRepairWindow::~SourceRepairWindow() = default;

void SourceRepairWindow::fill(const NewsRequest& request) {
    form_.setText(controls::kRepairAddress, request.address);
    form_.setText(controls::kRepairPattern, request.pattern);
    form_.setChecked(controls::kRepairUtf8, request.fromUtf8);
    ui_->数值框_标题组->setValue(request.groups.title);
    ui_->数值框_链接组->setValue(request.groups.link);
}

PatternTrialSettings SourceRepairWindow::trialSettings() const {
    PatternTrialSettings settings = trial_;
    settings.fromUtf8 = form_.checked(controls::kRepairUtf8);
    // The braces list the link group before the title group, so they must follow the declaration
    // order of the groups' fields.
    settings.groups = {ui_->数值框_链接组->value(), ui_->数值框_标题组->value()};
    return settings;
}

void SourceRepairWindow::save() {
    // Only the address is required; an empty pattern is stored as it is.
    if (form_.text(controls::kRepairAddress).empty()) {
        dialogs_.showBox(sources::RepairWithoutAddressMessage(), sources::kFriendlyTip,
                         MessageIcon::Information, QMessageBox::Ok);
        return;
    }
    const SourceRepair repair{form_.text(controls::kRepairAddress),
                              form_.text(controls::kRepairPattern),
                              form_.checked(controls::kRepairUtf8), ui_->数值框_链接组->value(),
                              ui_->数值框_标题组->value()};
    const std::string reason = SaveSourceRepair(runDirectory_, source_.control, repair);
    if (!reason.empty()) {
        // The reason arrives in UTF-8 and is converted before it is joined to the GBK prefix.
        dialogs_.showBox(sources::RepairNotSavedPrefix() + Utf8ToAnsi(reason),
                         sources::kFailedTitle, MessageIcon::Warning, QMessageBox::Ok);
        return;
    }
    dialogs_.showBox(sources::RepairSavedMessage(), sources::kSucceededTitle,
                     MessageIcon::Information, QMessageBox::Ok);
    accept();
}

void SourceRepairWindow::restore() {
    const std::string reason = RemoveSourceRepair(runDirectory_, source_.control);
    if (!reason.empty()) {
        dialogs_.showBox(sources::NotRestoredPrefix() + Utf8ToAnsi(reason), sources::kFailedTitle,
                         MessageIcon::Warning, QMessageBox::Ok);
        return;
    }
    fill(CatalogueNewsRequest(source_));
    dialogs_.showBox(sources::RestoredMessage(), sources::kSucceededTitle, MessageIcon::Information,
                     QMessageBox::Ok);
    accept();
}

bool OpenSourceRepair(const NewsSource& source, const Text& name, const std::string& runDirectory,
                      const PatternTrialSettings& trial, Dialogs& dialogs, QWidget* parent) {
    // The warning does not stop the window from opening; the source can still be viewed and
    // tested.
    if (const std::string problem = SourceRepairsProblem(runDirectory); !problem.empty()) {
        dialogs.showBox(sources::RepairsUnreadablePrefix() + Utf8ToAnsi(problem),
                        sources::kFriendlyTip, MessageIcon::Warning, QMessageBox::Ok);
    }
    SourceRepairWindow window(source, name, runDirectory, trial, parent);
    // True only when save or restore accepted; cancel and closing the window reject.
    return dialogs.openModal(window) == QDialog::Accepted;
}

}  // namespace dq
