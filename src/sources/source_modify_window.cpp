/*
 * Shows one source record's category, address, pattern and date for editing and writes them back
 * through the database the caller passes in. The constructor fills the four boxes from edited and
 * ties the pattern test to the address and pattern boxes. confirm builds a new row and runs the
 * modify statement. Only on success does it copy that row into edited and close as accepted, so
 * the caller learns both whether and what changed.
 */
#include "sources/source_modify_window.h"

#include "forms/control_names.h"
#include "sources/pattern_test_button.h"
#include "sources/source_statements.h"
#include "sources/source_texts.h"
#include "ui_source_modify_window.h"

namespace dq {

SourceModifyWindow::SourceModifyWindow(SourceDatabase& database, SourceRow& edited,
                                       const PatternTrialSettings& trial, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::SourceModifyWindow>()),
      form_(*this),
      dialogs_(this),
      database_(database),
      edited_(edited) {
    ui_->setupUi(this);
    setFixedSize(size());
    connect(ui_->按钮_确认添加, &QPushButton::clicked, this, &SourceModifyWindow::confirm);
    connect(ui_->按钮_取消添加, &QPushButton::clicked, this, &QDialog::reject);
    ConnectPatternTestButton(*ui_->按钮_测试, form_, controls::kModifyAddress,
                             controls::kModifyPattern, trial);
    form_.setText(controls::kModifyCategory, edited_.category);
    form_.setText(controls::kModifyAddress, edited_.address);
    form_.setText(controls::kModifyPattern, edited_.pattern);
    form_.setText(controls::kModifyDate, edited_.date);
    ui_->编辑框_新闻类别->setFocus();
}

SourceModifyWindow::~SourceModifyWindow() = default;

void SourceModifyWindow::confirm() {
    // The id is carried over from the row shown; only the four texts come from the boxes.
    const SourceRow changed = {
        edited_.id, form_.text(controls::kModifyCategory), form_.text(controls::kModifyAddress),
        form_.text(controls::kModifyPattern), form_.text(controls::kModifyDate)};
    if (!database_.execute(ModifySource(changed))) {
        dialogs_.showBox(sources::NotModifiedMessage(), sources::kFailedTitle,
                         MessageIcon::Information, QMessageBox::Ok);
        return;
    }
    dialogs_.showBox(sources::ModifiedMessage(), sources::kSucceededTitle, MessageIcon::Information,
                     QMessageBox::Ok);
    // edited_ is overwritten only after the statement succeeds, so a failure leaves the caller's
    // row as it was and the window still open.
    edited_ = changed;
    accept();
}

}  // namespace dq
