/*
 * Asks which records the source manager should list: those matched by a category keyword, or all
 * of them. The two radio buttons switch the keyword box between open and greyed out. confirm
 * records the choice in query_ before accepting, and cancel resets it to Mode None. The caller
 * reads query() once the modal run returns.
 */
#include "sources/source_query_window.h"

#include "forms/control_names.h"
#include "sources/source_texts.h"
#include "ui_source_query_window.h"

namespace dq {

SourceQueryWindow::SourceQueryWindow(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::SourceQueryWindow>()),
      form_(*this),
      dialogs_(this) {
    ui_->setupUi(this);
    setFixedSize(size());
    connect(ui_->单选框_新闻类别查询, &QRadioButton::clicked, this,
            &SourceQueryWindow::keywordChosen);
    connect(ui_->单选框_查询所有, &QRadioButton::clicked, this, &SourceQueryWindow::allChosen);
    connect(ui_->按钮_确认查询, &QPushButton::clicked, this, &SourceQueryWindow::confirm);
    connect(ui_->按钮_取消查询, &QPushButton::clicked, this, &SourceQueryWindow::cancel);
    // The window starts on the keyword choice, with the box open and focused.
    setKeywordBoxOpen(true);
    ui_->编辑框_查询关键词->setFocus();
}

SourceQueryWindow::~SourceQueryWindow() = default;

// The box's own style sheet outweighs the skin's rules, which would otherwise paint the
// background of every box in the skin's colours; the text stays dark on both greys.
void SourceQueryWindow::setKeywordBoxOpen(bool open) {
    QLineEdit& box = *ui_->编辑框_查询关键词;
    box.setStyleSheet(open ? QStringLiteral("QLineEdit { background-color: rgb(255, 255, 255); color: #1c1c1c; }")
                           : QStringLiteral("QLineEdit { background-color: rgb(192, 192, 192); color: #3a3a3a; }"));
    // Disabling is what stops input; the style sheet only recolours the box.
    box.setEnabled(open);
}

void SourceQueryWindow::keywordChosen() {
    setKeywordBoxOpen(true);
    ui_->编辑框_查询关键词->setFocus();
}

void SourceQueryWindow::allChosen() {
    // The keyword is cleared here, so switching back to the keyword choice starts from an empty
    // box.
    form_.setText(controls::kQueryKeyword, {});
    setKeywordBoxOpen(false);
}

void SourceQueryWindow::confirm() {
    // If neither radio button is checked, query_ keeps its earlier value (Mode None on a fresh
    // window) and the window is still accepted.
    if (form_.checked(controls::kQueryByCategory)) {
        const Text keyword = form_.text(controls::kQueryKeyword);
        // An empty keyword is refused: the window stays open and the box takes focus again.
        if (keyword.empty()) {
            dialogs_.showBox(sources::NoKeywordMessage(), sources::kFriendlyTip,
                             MessageIcon::Information, QMessageBox::Ok);
            ui_->编辑框_查询关键词->setFocus();
            return;
        }
        query_ = {SourceQuery::Mode::Keyword, keyword};
    } else if (form_.checked(controls::kQueryAll)) {
        query_ = {SourceQuery::Mode::All, {}};
    }
    accept();
}

void SourceQueryWindow::cancel() {
    // Resetting to Mode None tells the caller that no query was chosen.
    query_ = {};
    reject();
}

}  // namespace dq
