/*
 * Finds captions a window cannot show in full by walking the window and every descendant widget,
 * hidden ones too. For each known captioned kind it asks the widget's own style for the rectangle
 * left for the text, then measures the caption in the widget's font against that rectangle. One
 * Report, created by ClippedCaptions, collects a line for each caption that is too wide or too
 * tall and for each part that reaches outside its widget. Each widget is polished before it is
 * measured, so that its style and font are in force even if it was never shown.
 */
#include "workbench/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>

namespace dq::testing {
namespace {

// The text as drawn: without the & of a keyboard shortcut.
QString Shown(QString text) {
    // Doubled ampersands are parked as \x01 so that removing the single shortcut marks does not
    // eat them, then each is restored as one literal &. For example, "Save && &Exit" becomes "Save
    // & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The objectName, or the class of a widget that has none.
QString Name(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QLatin1String(widget.metaObject()->className()) : widget.objectName();
}

// Accumulates lines over all the checks of one walk, in the order the widgets are visited.
class Report {
public:
    // Notes caption when its size, broken into lines only where it has line breaks, exceeds
    // room. A caption that the widget would wrap to fit counts as too wide: its box was meant
    // to hold it on the lines it has.
    void check(const QWidget& widget, const char* kind, const QString& caption, const QRect& room) {
        if (caption.isEmpty()) return;
        const QFontMetrics metrics(widget.font());
        const QStringList lines = caption.split(QLatin1Char('\n'));
        const int count = static_cast<int>(lines.size());
        // n lines need n line heights plus n-1 leadings; with height 17 and leading 1, two lines
        // need 35 pixels. The width is that of the widest line, as measured by the loop below.
        QSize needed(0, metrics.height() * count + metrics.leading() * (count - 1));
        for (const QString& line : lines) needed.setWidth(std::max(needed.width(), metrics.horizontalAdvance(line)));
        // Both dimensions must fit; overflow in either one produces a line.
        if (needed.width() <= room.width() && needed.height() <= room.height()) return;
        lines_ << QStringLiteral("%1 %2 \"%3\" needs %4x%5, has %6x%7")
                      .arg(Name(widget), QLatin1String(kind), caption)
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(room.width())
                      .arg(room.height());
    }
    // Notes a part that reaches outside the widget that draws it.
    void outside(const QWidget& widget, const char* kind, const QString& caption, const QRect& part) {
        // part is in the widget's own coordinates, so it is compared with rect(), whose origin is
        // 0,0.
        if (widget.rect().contains(part)) return;
        lines_ << QStringLiteral("%1 %2 \"%3\" reaches outside its box (%4,%5 %6x%7 in %8x%9)")
                      .arg(Name(widget), QLatin1String(kind), caption)
                      .arg(part.x())
                      .arg(part.y())
                      .arg(part.width())
                      .arg(part.height())
                      .arg(widget.width())
                      .arg(widget.height());
    }
    QStringList lines() const { return lines_; }

private:
    QStringList lines_;
};

void CheckLabel(const QLabel& label, Report& report) {
    // Rich text is skipped because its drawn size is not that of the raw string, and an empty
    // caption has nothing to clip.
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText) return;
    // A negative indent counts as zero. Margin plus indent is taken off all four sides: margin 2
    // and indent 3 shrink a 100x20 contents rect to 90x10.
    const int margin = label.margin() + std::max(label.indent(), 0);
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    report.check(label, "label", label.text(), room);
}

void CheckButton(const QAbstractButton& button, Report& report) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    const char* kind = "button";
    if (qobject_cast<const QCheckBox*>(&button)) {
        contents = QStyle::SE_CheckBoxContents;
        kind = "check box";
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        contents = QStyle::SE_RadioButtonContents;
        kind = "radio button";
    }
    // The style's content rectangle is clipped to the widget, so the room never exceeds what the
    // widget actually covers.
    QRect room = button.style()->subElementRect(contents, &option, &button) & button.rect();
    // The icon's width and a 4-pixel gap are taken from the left of the room before the text is
    // measured.
    if (!button.icon().isNull()) room.setLeft(room.left() + button.iconSize().width() + 4);
    report.check(button, kind, Shown(button.text()), room);
}

void CheckGroupTitle(const QGroupBox& box, Report& report) {
    if (box.title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    // Frame and label sub-controls, a line width and the box's alignment are set so that the style
    // places the title as the group box lays it out.
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box.alignment();
    const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // The title is checked twice: its size against its own label rectangle, and that rectangle
    // against the box's bounds.
    report.check(box, "group title", Shown(box.title()), title);
    report.outside(box, "group title", Shown(box.title()), title);
}

void CheckTabs(const QTabBar& bar, Report& report) {
    // Tabs are only checked for reaching outside the bar; their text is not measured against the
    // tab.
    for (int i = 0; i < bar.count(); ++i) report.outside(bar, "tab", bar.tabText(i), bar.tabRect(i));
}

void CheckCombo(const QComboBox& combo, Report& report) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    // Every item is measured against the edit field, the part that shows the current item.
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    for (int i = 0; i < combo.count(); ++i) report.check(combo, "combo item", combo.itemText(i), field);
}

void CheckLineEdit(const QLineEdit& edit, Report& report) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    // A frame width is given only when the edit has a frame, so that the contents rectangle allows
    // for it.
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QMargins margins = edit.textMargins();
    // QLineEdit keeps two pixels free on either side of its text.
    const QRect room = edit.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                           .marginsRemoved(margins)
                           .adjusted(2, 0, -2, 0);
    // The placeholder is always checked; the text only in Normal echo mode, because the other
    // modes do not draw it as typed.
    report.check(edit, "hint", edit.placeholderText(), room);
    if (edit.echoMode() == QLineEdit::Normal) report.check(edit, "text", edit.text(), room);
}

}  // namespace

// The window is prepended so that it is checked like its children, and findChildren returns every
// descendant, hidden ones included. A widget may match several of the casts below, and each match
// runs its own check.
QStringList ClippedCaptions(QWidget& window) {
    Report report;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        widget->ensurePolished();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) CheckLabel(*label, report);
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // The tab bar's scroll arrows and the like are Qt's own, without captions.
            if (!button->objectName().isEmpty()) CheckButton(*button, report);
        }
        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) CheckGroupTitle(*box, report);
        if (const auto* bar = qobject_cast<const QTabBar*>(widget)) CheckTabs(*bar, report);
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) CheckCombo(*combo, report);
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            // A combo box's own edit field is measured by its items.
            if (!qobject_cast<const QComboBox*>(edit->parentWidget())) CheckLineEdit(*edit, report);
        }
    }
    return report.lines();
}

}  // namespace dq::testing
