/*
 * Builds the tip dialog from its form and fixes its size.
 */
#include "forms/tip_window.h"

#include "forms/window_pictures.h"
#include "ui_tip_window.h"

namespace dq {

TipWindow::TipWindow(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TipWindow>()) {
    // Must come before setupUi, so that the form finds its pictures in the resource.
    RegisterWindowPictures();
    ui_->setupUi(this);
    setFixedSize(size());
}

TipWindow::~TipWindow() = default;

}  // namespace dq
