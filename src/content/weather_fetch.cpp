#include "content/weather_fetch.h"

#include "content/weather.h"
#include "text/encoding.h"
#include "web/fetch.h"

namespace dq {

Bytes FetchWeatherPageBytes(const Form& form, FetchesAhead* ahead) {
    const Text address = WeatherPageAddress(CitySlug(form));
    return ahead != nullptr ? ahead->Fetch(address) : WebFetch(address);
}

Text FetchWeatherPage(const Form& form) { return Utf8ToAnsi(FetchWeatherPageBytes(form)); }

}  // namespace dq
