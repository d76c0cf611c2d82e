#include "appearance/skin_colours.h"

#include <QStyle>

#include "appearance/skin_exempt.h"

namespace dq {

SkinColours PlainSkinColours() {
    return {QColor(0xb3, 0x26, 0x1e), QColor(0x60, 0x60, 0x60), QColor(0x76, 0x76, 0x76)};
}

SkinColourCarrier::SkinColourCarrier() { setProperty(kSkinnedProperty, true); }

SkinColours SkinColourCarrier::read() {
    const SkinColours plain = PlainSkinColours();
    error_ = plain.error;
    placeholder_ = plain.placeholder;
    disabledPlaceholder_ = plain.disabledPlaceholder;
    // Polishing applies the rules that select the carrier, its qproperty- declarations included.
    style()->unpolish(this);
    style()->polish(this);
    return {error_, placeholder_, disabledPlaceholder_};
}

}  // namespace dq
