/*
 * Every message box, file-open dialog and modal window goes through these methods, which check one
 * process-wide TestState first. While a TestMode object lives, each call appends a Shown record
 * and returns a canned answer without opening anything. The answer is a one-shot next answer or
 * file name, or a window handler, or a fallback. Otherwise the real Qt dialog runs over parent_
 * with a BusyState::Suspended held until it closes. TestMode's constructor and destructor both
 * reset the whole state, so records and answers never carry from one test mode to the next.
 */
#include "forms/dialogs.h"

#include <QFileDialog>

#include "forms/busy_state.h"
#include "forms/qt_text.h"
#include "forms/success_window.h"
#include "forms/tip_window.h"

namespace dq {
namespace {

// Shared by all Dialogs objects, since the accessors are static; nextAnswer and nextFileName are
// each consumed by the first call that reads them.
struct TestState {
    bool active = false;
    std::vector<Dialogs::Shown> shown;
    std::optional<int> nextAnswer;
    std::function<int(QDialog&)> windowHandler;
    std::optional<QString> nextFileName;
};

// A function-local static, so the state exists on first use whatever the order of static
// initialisation.
TestState& TestModeState() {
    static TestState state;
    return state;
}

// Reads and then clears, so one answer serves exactly one box or window: after setNextAnswer(Yes),
// the first box returns Yes and the second returns its fallback.
int TakeNextAnswer(int fallback) {
    const std::optional<int> answer = TestModeState().nextAnswer;
    TestModeState().nextAnswer.reset();
    return answer.value_or(fallback);
}

// MessageIcon::None, and any value not listed, gives NoIcon.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void Dialogs::show(const Text& text, MessageIcon icon) {
    showBox(text, QStringLiteral("信息："), icon, QMessageBox::Ok);
}

int Dialogs::showBox(const Text& text, const QString& caption, MessageIcon icon,
                     QMessageBox::StandardButtons buttons,
                     QMessageBox::StandardButton defaultButton) {
    const QString message = ToQString(text);
    if (TestModeState().active) {
        TestModeState().shown.push_back({Shown::Kind::MessageBox, caption, message, BoxIcon(icon),
                                         {}, static_cast<int>(buttons.toInt())});
        // With no default named, the fallback is the lowest-valued button in buttons: Ok|Cancel
        // (0x400|0x400000) gives Ok. With buttons empty it stays NoButton.
        int fallback = defaultButton;
        for (int bit = 1; fallback == QMessageBox::NoButton && bit != 0; bit <<= 1) {
            if (buttons.toInt() & bit) fallback = bit;
        }
        return TakeNextAnswer(fallback);
    }
    // Plain text format, so a message is never taken as rich text.
    QMessageBox box(BoxIcon(icon), caption, message, buttons, parent_);
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    // Lives until exec returns, so the suspension covers the whole time the box waits for the
    // user.
    BusyState::Suspended input;
    return box.exec();
}

QString Dialogs::openFileName(const QString& caption, const QString& filter) {
    if (TestModeState().active) {
        // A file name is consumed like an answer. The record keeps the returned name as its text
        // and "QFileDialog" as its window.
        const QString name = TestModeState().nextFileName.value_or(QString());
        TestModeState().nextFileName.reset();
        TestModeState().shown.push_back({Shown::Kind::Window, caption, name, QMessageBox::NoIcon,
                                         QStringLiteral("QFileDialog"), 0});
        return name;
    }
    BusyState::Suspended input;
    return QFileDialog::getOpenFileName(parent_, caption, QString(), filter);
}

void Dialogs::showSuccess() {
    SuccessWindow window(parent_);
    openModal(window);
}

void Dialogs::showTip() {
    TipWindow window(parent_);
    openModal(window);
}

int Dialogs::openModal(QDialog& window) {
    if (TestModeState().active) {
        TestModeState().shown.push_back({Shown::Kind::Window, window.windowTitle(), {},
                                         QMessageBox::NoIcon, window.objectName(), 0});
        // A given next answer takes precedence over the window handler; the window is never shown,
        // even to the handler.
        if (TestModeState().nextAnswer) return TakeNextAnswer(QDialog::Rejected);
        if (TestModeState().windowHandler) return TestModeState().windowHandler(window);
        return QDialog::Rejected;
    }
    // ApplicationModal blocks input to every other window of the program, not just parent_.
    window.setWindowModality(Qt::ApplicationModal);
    BusyState::Suspended input;
    return window.exec();
}

// Starting from a fresh TestState drops records and answers left by earlier use.
Dialogs::TestMode::TestMode() {
    TestModeState() = TestState{};
    TestModeState().active = true;
}

Dialogs::TestMode::~TestMode() { TestModeState() = TestState{}; }

bool Dialogs::inTestMode() { return TestModeState().active; }

const std::vector<Dialogs::Shown>& Dialogs::shown() { return TestModeState().shown; }

void Dialogs::clearShown() { TestModeState().shown.clear(); }

void Dialogs::setNextAnswer(int answer) { TestModeState().nextAnswer = answer; }

void Dialogs::setNextFileName(const QString& path) { TestModeState().nextFileName = path; }

void Dialogs::setWindowHandler(std::function<int(QDialog&)> handler) {
    TestModeState().windowHandler = std::move(handler);
}

}  // namespace dq
