/*
 * Sums the column widths of the characters of a UTF-8 text, decoded one at a time.
 */
#include "text/display_width.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace dq {
namespace {

std::size_t CharacterWidth(UChar32 c) {
    // U8_NEXT yields a negative value for a malformed sequence.
    if (c < 0) return 1;  // malformed: shown as one replacement character
    const auto category = U_GET_GC_MASK(c);
    if ((category & (U_GC_MN_MASK | U_GC_ME_MASK | U_GC_CF_MASK)) != 0) return 0;
    const auto width = static_cast<UEastAsianWidth>(
        u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

}  // namespace

std::size_t DisplayWidth(std::string_view utf8) {
    std::size_t width = 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        // Advances i past one character, or past the bytes of a malformed sequence.
        U8_NEXT(bytes, i, length, c);
        width += CharacterWidth(c);
    }
    return width;
}

}  // namespace dq
