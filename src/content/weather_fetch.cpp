/*
 * Builds the weather page address from the city in 城镇 and returns that page's raw bytes, directly
 * or from a fetch started ahead.
 */
#include "content/weather_fetch.h"

#include "content/weather.h"
#include "web/fetch.h"

namespace dq {

Bytes FetchWeatherPageBytes(const Form& form, FetchesAhead* ahead) {
    const Text address = WeatherPageAddress(CitySlug(form));
    return ahead != nullptr ? ahead->Fetch(address) : WebFetch(address);
}

}  // namespace dq
