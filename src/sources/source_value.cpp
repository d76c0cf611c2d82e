/*
 * Turns a value read from the source database into text: numbers in "%.13g" form, strings
 * unchanged, booleans as 真 or 假, and no value as empty text.
 */
#include "sources/source_value.h"

#include <cstdio>

#include "text/gbk_literal.h"

namespace dq {

using namespace dq::literals;

Text NumberText(double number) {
    char buffer[32];
    // "%.13g" keeps up to 13 significant digits and drops trailing zeros, so 42.0 gives "42" and
    // 0.1 gives "0.1".
    const int length = std::snprintf(buffer, sizeof buffer, "%.13g", number);
    // A negative length from a failed snprintf yields empty text.
    return Text(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

Text ValueText(const SourceValue& value) {
    switch (value.kind) {
        case SourceValue::Kind::Number:
            return NumberText(value.number);
        case SourceValue::Kind::String:
            return value.text;
        case SourceValue::Kind::Boolean:
            return value.flag ? "真"_gbk : "假"_gbk;
        case SourceValue::Kind::Null:
            break;
    }
    return {};
}

}  // namespace dq
