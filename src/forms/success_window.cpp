/*
 * Builds the success dialog from its form at a fixed size; 按钮1 accepts it, which closes it.
 */
#include "forms/success_window.h"

#include "ui_success_window.h"

namespace dq {

SuccessWindow::SuccessWindow(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SuccessWindow>()) {
    ui_->setupUi(this);
    // Fixed at the size setupUi gave it, so it cannot be resized.
    setFixedSize(size());
    connect(ui_->按钮1, &QPushButton::clicked, this, &QDialog::accept);
}

SuccessWindow::~SuccessWindow() = default;

}  // namespace dq
