#include "appearance/skin_engine.h"

#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>
#include <QWidget>

#include "appearance/built_in_skins.h"
#include "appearance/skin_exempt.h"
#include "appearance/skin_file.h"
#include "appearance/style_sheet_check.h"

namespace dq {
namespace {

// Whether widget or one of its parents, up to its window, is exempt from the skins.
bool InExemptPart(const QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (widget->property(kSkinExemptProperty).toBool()) return true;
    }
    return false;
}

// Gives widget the mark the skin rules select on; true when the mark changed.
bool Mark(QWidget& widget) {
    const bool skinned = !InExemptPart(&widget);
    const QVariant current = widget.property(kSkinnedProperty);
    if (current.isValid() && current.toBool() == skinned) return false;
    widget.setProperty(kSkinnedProperty, skinned);
    return true;
}

// Gives a skinned box the skin's hint colours. Qt's style sheets of this version have no
// property for them and derive the hint from the text colour at half strength, which is too
// faint to read on a disabled box; the palette set after the style sheet's polish stands.
void GiveHintColours(QWidget& widget) {
    if (!qobject_cast<QLineEdit*>(&widget) && !qobject_cast<QPlainTextEdit*>(&widget) &&
        !qobject_cast<QTextEdit*>(&widget)) {
        return;
    }
    if (!widget.property(kSkinnedProperty).toBool()) return;
    const SkinColours& colours = SkinEngine::instance().colours();
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Active, QPalette::PlaceholderText, colours.placeholder);
    palette.setColor(QPalette::Inactive, QPalette::PlaceholderText, colours.placeholder);
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, colours.disabledPlaceholder);
    widget.setPalette(palette);
}

// Marks root and everything inside it anew; widgets already styled are styled again when
// their mark changed, since Qt reads selectors only when it polishes a widget.
void Remark(QWidget& root) {
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* widget : widgets) {
        if (!Mark(*widget) || !widget->testAttribute(Qt::WA_WState_Polished)) continue;
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        GiveHintColours(*widget);
        widget->update();
    }
}

// Sees every event of the application before its receiver does. A Polish event comes before
// the widget's style is applied to it, so the mark is in place when the rules are matched.
class Marker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Polish:
                if (auto* widget = qobject_cast<QWidget*>(watched)) Mark(*widget);
                break;
            case QEvent::Show:  // after the style sheet's polish
                if (auto* widget = qobject_cast<QWidget*>(watched)) GiveHintColours(*widget);
                break;
            case QEvent::ParentChange:
                if (auto* widget = qobject_cast<QWidget*>(watched)) Remark(*widget);
                break;
            case QEvent::DynamicPropertyChange:
                if (static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() ==
                    kSkinExemptProperty) {
                    if (auto* widget = qobject_cast<QWidget*>(watched)) Remark(*widget);
                }
                break;
            default:
                break;
        }
        return false;
    }
};

}  // namespace

SkinEngine& SkinEngine::instance() {
    static SkinEngine engine;
    return engine;
}

bool SkinEngine::attach(std::string_view file) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return false;
    const std::optional<std::string> sheet = SkinStyleSheet(file);
    if (!sheet) return false;
    const QString text = QString::fromUtf8(sheet->data(), static_cast<qsizetype>(sheet->size()));
    if (!QtReadsStyleSheet(text)) return false;
    if (!marker_) {
        marker_ = new Marker(app);
        app->installEventFilter(marker_);
    }
    if (!carrier_) carrier_ = new SkinColourCarrier;  // lives as long as the program
    for (QWidget* widget : QApplication::allWidgets()) Mark(*widget);
    app->setStyleSheet(text);
    colours_ = carrier_->read();
    for (QWidget* widget : QApplication::allWidgets()) GiveHintColours(*widget);
    return true;
}

void ApplySkin(int number) {
    if (number < 1 || number > kBuiltInSkinCount) return;
    SkinEngine::instance().attach(BuiltInSkin(number));
}

}  // namespace dq
