// Colours a skin gives that no style sheet property carries: the text of an error (the failed
// rows of a table), and the hint an empty box shows, enabled and disabled. A skin file sets
// them in a rule of its own, which Qt applies to the carrier below as to any widget:
//
//     dq--SkinColourCarrier { qproperty-error: #b3261e; qproperty-placeholder: #606060;
//                             qproperty-disabledPlaceholder: #6b737a; }
//
// The skin engine polishes the carrier after each skin and reads the colours back; a skin
// without the rule gives the colours of the plain look.
#pragma once

#include <QColor>
#include <QWidget>

namespace dq {

struct SkinColours {
    QColor error;
    QColor placeholder;
    QColor disabledPlaceholder;
};

// The colours of the plain look (no skin): readable on a white box.
SkinColours PlainSkinColours();

// A widget that is never shown; only its properties are used.
class SkinColourCarrier : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor error MEMBER error_)
    Q_PROPERTY(QColor placeholder MEMBER placeholder_)
    Q_PROPERTY(QColor disabledPlaceholder MEMBER disabledPlaceholder_)

public:
    SkinColourCarrier();

    // The colours the application's style sheet gives now.
    SkinColours read();

private:
    QColor error_;
    QColor placeholder_;
    QColor disabledPlaceholder_;
};

}  // namespace dq
