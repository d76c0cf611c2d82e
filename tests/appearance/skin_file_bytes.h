// Skin files made in a test: the mark, a length field and a payload, as the skin engine is
// handed them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "appearance/skin_file.h"

namespace dq::testing {

// A skin file: the mark, the given length field and the payload.
inline std::string SkinFile(std::string_view payload, std::uint32_t length) {
    std::string file(kSkinFileMark);
    for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>((length >> shift) & 0xFF);
    return file + std::string(payload);
}

// A well-formed skin file around payload.
inline std::string SkinFile(std::string_view payload) {
    return SkinFile(payload, static_cast<std::uint32_t>(payload.size()));
}

}  // namespace dq::testing
