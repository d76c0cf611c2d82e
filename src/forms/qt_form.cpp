/*
 * Implements Form over a live Qt window: each call looks up the child widget by objectName and
 * dispatches on its type with qobject_cast. Text crosses between GBK and QString only through
 * ToQString and TextFromQString. Multi-line edits hold paragraphs, not raw line ends, so the exact
 * bytes last written are kept as dynamic properties on the widget and given back while its shown
 * text is unchanged. List views are QTreeWidgets whose top-level items are the rows. A control
 * that is missing or of the wrong type reads as empty, unchecked, -1 or 0, and writes to it do
 * nothing.
 */
#include "forms/qt_form.h"

#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>

#include "forms/qt_text.h"

namespace dq {
namespace {

// Multi-line boxes hold paragraphs; the briefing texts carry CR LF line ends. Writing turns
// each CR LF into one paragraph break, reading gives every break back as CR LF.
QString ToParagraphs(const Text& value) {
    // Only CR LF pairs become one break: "a\r\nb" becomes "a\nb", while a lone CR or LF passes
    // through unchanged.
    return ToQString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Every break comes back as CR LF: a box showing "a\nb" reads as "a\r\nb".
Text FromParagraphs(const QString& value) {
    QString text = value;
    return TextFromQString(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

// A paragraph break cannot tell CR LF from a lone CR or LF, so the exact Text last written to a
// multi-line box is kept on the box, with the text the box then showed; while the box still
// shows that text (the user has not edited it), reading gives the exact Text back.
constexpr char kExactText[] = "dqExactText";
// Property names, so each edit widget carries its own exact bytes and shown text.
constexpr char kShownText[] = "dqShownText";

template <typename Edit>
void KeepExact(Edit& edit, const Text& value) {
    // Must run after the text is set, because the shown text saved here is what ExactText compares
    // against later.
    edit.setProperty(kExactText, QByteArray(value.data(), static_cast<qsizetype>(value.size())));
    edit.setProperty(kShownText, edit.toPlainText());
}

template <typename Edit>
Text ExactText(const Edit& edit) {
    // Example: writing "a\nb" (a lone LF) shows "a\nb", and while it is unedited the read gives
    // "a\nb" back, not the "a\r\nb" FromParagraphs would make. Once the shown text differs, the
    // kept bytes are ignored.
    const QString shown = edit.toPlainText();
    const QVariant kept = edit.property(kShownText);
    if (kept.isValid() && kept.toString() == shown) {
        const QByteArray exact = edit.property(kExactText).toByteArray();
        return Text(exact.constData(), static_cast<std::size_t>(exact.size()));
    }
    return FromParagraphs(shown);
}

// Moves the caret to the end, inserts value there and scrolls it into view.
template <typename Edit>
void AppendParagraphs(Edit& edit, const QString& value) {
    // Works on a copy of the cursor and sets it back, so the caret stays at the end after the
    // insert.
    QTextCursor cursor = edit.textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(value);
    edit.setTextCursor(cursor);
    edit.ensureCursorVisible();
}

}  // namespace

QWidget* QtForm::widget(std::string_view control) const {
    // Control names are UTF-8; the window itself is matched by its own objectName before its
    // children are searched.
    const QString name = QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
    if (window_.objectName() == name) return &window_;
    // findChild searches the children recursively and returns the first widget with that name.
    QWidget* found = window_.findChild<QWidget*>(name);
    if (found == nullptr) qWarning("The window has no control named %s", qPrintable(name));
    return found;
}

// The caption of the window, the content of an edit, or the text or title of a label, button or
// group box; any other widget gives its window title.
Text QtForm::text(std::string_view control) const {
    QWidget* w = widget(control);
    if (w == nullptr) return {};
    if (w == &window_) return TextFromQString(w->windowTitle());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return TextFromQString(edit->text());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return ExactText(*plain);
    if (auto* rich = qobject_cast<QTextEdit*>(w)) return ExactText(*rich);
    if (auto* label = qobject_cast<QLabel*>(w)) return TextFromQString(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return TextFromQString(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) return TextFromQString(group->title());
    return TextFromQString(w->windowTitle());
}

void QtForm::setText(std::string_view control, const Text& value) {
    QWidget* w = widget(control);
    if (w == nullptr) return;
    if (w == &window_) {
        w->setWindowTitle(ToQString(value));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(ToQString(value));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        plain->setPlainText(ToParagraphs(value));
        KeepExact(*plain, value);
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        rich->setPlainText(ToParagraphs(value));
        KeepExact(*rich, value);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(ToQString(value));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(ToQString(value));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(ToQString(value));
    } else {
        w->setWindowTitle(ToQString(value));
    }
}

void QtForm::appendText(std::string_view control, const Text& value) {
    QWidget* w = widget(control);
    if (w == nullptr) return;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        // Read before appending: afterwards the shown text no longer matches the kept one, and the
        // exact bytes would be lost. The kept value is then old plus new bytes.
        const Text before = ExactText(*plain);
        AppendParagraphs(*plain, ToParagraphs(value));
        KeepExact(*plain, before + value);
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        const Text before = ExactText(*rich);
        AppendParagraphs(*rich, ToParagraphs(value));
        KeepExact(*rich, before + value);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // Moves the cursor to the end without selecting, so insert adds rather than replaces.
        edit->end(false);
        edit->insert(ToQString(value));
    } else {
        // Other widgets read, concatenate and write back through text and setText.
        setText(control, text(control) + value);
    }
}

bool QtForm::checked(std::string_view control) const {
    // A missing widget or one that is not a button reads as unchecked.
    auto* button = qobject_cast<QAbstractButton*>(widget(control));
    return button != nullptr && button->isChecked();
}

void QtForm::setChecked(std::string_view control, bool on) {
    auto* button = qobject_cast<QAbstractButton*>(widget(control));
    if (button == nullptr) return;
    if (!on && button->autoExclusive()) {
        // An exclusive radio button refuses to be unchecked directly; code may leave its
        // group without a checked button, as the user cannot.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        return;
    }
    button->setChecked(on);
}

int QtForm::currentIndex(std::string_view control) const {
    QWidget* w = widget(control);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentIndex();
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) return tabs->currentIndex();
    return -1;
}

void QtForm::setCurrentIndex(std::string_view control, int index) {
    QWidget* w = widget(control);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // An index outside the combo selects nothing (-1), as Form requires, rather than leaving
        // the old selection.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        // A page the control does not have is refused; the current page stays.
        if (index >= 0 && index < tabs->count()) tabs->setCurrentIndex(index);
    }
}

void QtForm::setVisible(std::string_view control, bool visible) {
    if (QWidget* w = widget(control)) w->setVisible(visible);
}

void QtForm::setTopAndHeight(std::string_view control, int top, int height) {
    QWidget* w = widget(control);
    if (w == nullptr) return;
    const QRect place = w->geometry();
    // Only top and height change; x and width keep their present values.
    w->setGeometry(place.x(), top, place.width(), height);
}

// List views are QTreeWidgets with top-level items only; a cell is an item's column text.
QTreeWidget* QtForm::list(std::string_view control) const {
    return qobject_cast<QTreeWidget*>(widget(control));
}

QTreeWidgetItem* QtForm::item(std::string_view control, int row) const {
    QTreeWidget* view = list(control);
    // nullptr for a missing view or a row outside 0 to topLevelItemCount - 1, so callers need just
    // one check.
    if (view == nullptr || row < 0 || row >= view->topLevelItemCount()) return nullptr;
    return view->topLevelItem(row);
}

int QtForm::rowCount(std::string_view control) const {
    QTreeWidget* view = list(control);
    return view == nullptr ? 0 : view->topLevelItemCount();
}

Text QtForm::cell(std::string_view control, int row, int column) const {
    QTreeWidgetItem* row_item = item(control, row);
    // The column is bounded by the tree's column count, not by how many cells the row was given.
    if (row_item == nullptr || column < 0 || column >= row_item->treeWidget()->columnCount()) return {};
    return TextFromQString(row_item->text(column));
}

void QtForm::setCell(std::string_view control, int row, int column, const Text& value) {
    QTreeWidgetItem* row_item = item(control, row);
    if (row_item == nullptr || column < 0 || column >= row_item->treeWidget()->columnCount()) return;
    row_item->setText(column, ToQString(value));
}

int QtForm::addRow(std::string_view control, const std::vector<Text>& cells) {
    QTreeWidget* view = list(control);
    if (view == nullptr) return -1;
    // Constructed with the view as parent, the item is appended as a top-level row and owned by
    // the view.
    auto* row_item = new QTreeWidgetItem(view);
    // Cells beyond the view's columns are dropped: 5 cells in a 3-column view keep the first 3.
    const int columns = std::min(static_cast<int>(cells.size()), view->columnCount());
    for (int column = 0; column < columns; ++column) {
        row_item->setText(column, ToQString(cells[static_cast<std::size_t>(column)]));
    }
    return view->topLevelItemCount() - 1;
}

void QtForm::removeRow(std::string_view control, int row) {
    // takeTopLevelItem detaches the item and hands ownership back, so it must be deleted here. The
    // item check guarantees both the list and the row exist.
    if (item(control, row) != nullptr) delete list(control)->takeTopLevelItem(row);
}

void QtForm::clearRows(std::string_view control) {
    if (QTreeWidget* view = list(control)) view->clear();
}

int QtForm::selectedRow(std::string_view control) const {
    QTreeWidget* view = list(control);
    if (view == nullptr) return -1;
    const QList<QTreeWidgetItem*> selected = view->selectedItems();
    // Only the first selected item counts; its top-level index is the row.
    return selected.isEmpty() ? -1 : view->indexOfTopLevelItem(selected.first());
}

void QtForm::setSelectedRow(std::string_view control, int row) {
    QTreeWidget* view = list(control);
    if (view == nullptr) return;
    // Cleared first, so an out-of-range row leaves nothing selected.
    view->clearSelection();
    if (QTreeWidgetItem* row_item = item(control, row)) {
        view->setCurrentItem(row_item);
        row_item->setSelected(true);
    }
}

}  // namespace dq
