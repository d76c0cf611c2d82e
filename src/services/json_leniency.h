// What a script host's JSON reader accepts beyond nlohmann/json's strict parser, turned into
// text the strict parser takes:
// - a number beyond the range of a double (1E400) reads as Infinity (or -Infinity); the
//   text gets a 0 in its place and the number is noted by its position among the document's
//   numbers, so that the builder (json_builder.h) puts the infinity back;
// - a \u escape of a lone surrogate (half of a pair without its other half) stands for a
//   character no GBK text can hold; it becomes a question mark, which is what every text the
//   reader hands out shows in its place.
// Nothing else changes: text that is not JSON stays not JSON.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dq::services {

// A number of the document beyond the range of a double.
struct OverflowingNumber {
    std::size_t ordinal;  // its position among all numbers of the document, from 0
    bool negative;
};

struct StrictJsonInput {
    std::string text;                         // UTF-8, for the strict parser
    std::vector<OverflowingNumber> overflows;  // in document order
};

// The strict form of a UTF-8 document as described above.
StrictJsonInput ToStrictJson(std::string_view utf8);

}  // namespace dq::services
