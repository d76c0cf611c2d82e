// The one way the weather report reads the site: the city's weather page, as it came.
#pragma once

#include "forms/form.h"
#include "web/fetch.h"
#include "text/text.h"

namespace dq {

// Fetches the weather page of the city in 城镇 (slug computed anew) with a plain GET: its
// UTF-8 bytes as they came; empty when the fetch fails. With ahead, a fetch of it started
// ahead is taken.
Bytes FetchWeatherPageBytes(const Form& form, FetchesAhead* ahead = nullptr);

}  // namespace dq
