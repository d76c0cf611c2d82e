/*
 * Dialog that adds one custom news source. Its test button runs a pattern trial on the address and
 * pattern boxes. On confirm it inserts the category, address, pattern and today's date, and
 * records success in added_. After the modal loop ends, the caller reads added() to decide whether
 * to list the new row.
 */
#include "sources/source_add_window.h"

#include "forms/control_names.h"
#include "sources/pattern_test_button.h"
#include "sources/source_statements.h"
#include "sources/source_texts.h"
#include "ui_source_add_window.h"

namespace dq {

SourceAddWindow::SourceAddWindow(SourceDatabase& database, const PatternTrialSettings& trial,
                                 std::function<LocalDateTime()> today, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::SourceAddWindow>()),
      form_(*this),
      dialogs_(this),
      database_(database),
      today_(std::move(today)) {
    ui_->setupUi(this);
    // Fixed at the size the designer layout gives, which setupUi sets just before.
    setFixedSize(size());
    connect(ui_->按钮_添加确认, &QPushButton::clicked, this, &SourceAddWindow::confirm);
    connect(ui_->按钮_取消添加, &QPushButton::clicked, this, &QDialog::reject);
    ConnectPatternTestButton(*ui_->按钮_测试, form_, controls::kAddAddress, controls::kAddPattern,
                             trial);
    // Focus starts in the category box, the first field to fill.
    ui_->编辑框_添加新闻类别->setFocus();
}

SourceAddWindow::~SourceAddWindow() = default;

void SourceAddWindow::confirm() {
    // The date of the day only: the time part is zero, so DateTimeText writes none.
    const LocalDateTime now = today_();
    const Text date = DateTimeText({now.year, now.month, now.day});
    // execute binds the four texts as parameters and is false when the database is closed or
    // refuses the insert.
    const bool stored = database_.execute(AddSource(form_.text(controls::kAddCategory),
                                                    form_.text(controls::kAddAddress),
                                                    form_.text(controls::kAddPattern), date));
    if (!stored) {
        dialogs_.showBox(sources::NotAddedMessage(), sources::kFailedTitle,
                         MessageIcon::Information, QMessageBox::Ok);
        // The window stays open on failure, so the user can correct the fields and confirm again.
        return;
    }
    dialogs_.showBox(sources::AddedMessage(), sources::kSucceededTitle, MessageIcon::Information,
                     QMessageBox::Ok);
    // Set before accept(), so added() is already true when openModal returns to the caller.
    added_ = true;
    accept();
}

}  // namespace dq
