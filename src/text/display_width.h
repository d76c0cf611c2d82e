// How many terminal columns a UTF-8 text takes, by the characters' East Asian width (Unicode
// Standard Annex #11) as ICU knows it: wide and full-width characters take two columns,
// combining marks and format characters none, every other character (the ambiguous ones such
// as "—" among them, as terminals outside CJK locales draw them) one. A malformed byte takes
// one column.
#pragma once

#include <cstddef>
#include <string_view>

namespace dq {

std::size_t DisplayWidth(std::string_view utf8);

}  // namespace dq
