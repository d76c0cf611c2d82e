// The program-wide values that the content builders share for the whole run.
#pragma once

#include <cstdint>

#include "text/text.h"

namespace dq {

struct WorkbenchState {
    Text weatherPage;           // page of the last weather preview, already GBK
    std::int32_t newsCount = 0; // headlines a news preview produces
    Text quoteHeader;           // header line of the quote block
    // The chosen custom news source (CurrentCustomSource).
    Text sourceName;
    Text sourceUrl;
    Text sourcePattern;
    // Where the program keeps its files (the user's repairs of built-in sources are read from
    // there whenever a source is used); empty: nothing is read, the catalogue holds.
    std::string runDirectory;
};

}  // namespace dq
