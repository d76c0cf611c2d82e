// The "shidu" line: humidity, wind and the like, three bold items of one entry of the page.
#include "content/weather.h"
#include "forms/message_texts.h"
#include "services/regex_service.h"
#include "text/text_utils.h"

namespace dq {
namespace {

// <dd class=#引号shidu#引号><b>(.*?)</b><b>(.*?)</b><b>(.*?)</b></dd>
Text ShiduPattern() {
    Text pattern = "<dd class=";
    pattern += QuotePlaceholder();
    pattern += "shidu";
    pattern += QuotePlaceholder();
    pattern += "><b>(.*?)</b><b>(.*?)</b><b>(.*?)</b></dd>";
    return pattern;
}

}  // namespace

Text WeatherDetailLine(const WorkbenchState& state, Messages& messages) {
    return WeatherDetailLine(services::GbkSubject(state.weatherPage), messages);
}

Text WeatherDetailLine(services::GbkSubject page, Messages& messages) {
    RegexService regex;
    if (!regex.Create(ShiduPattern(), std::move(page), /*caseSensitive=*/false,
                      /*multiLine=*/false, /*global=*/true, /*replacePlaceholder=*/true)) {
        messages.show(messages::WeatherPatternFailed(), MessageIcon::Error);
        return messages::WeatherNotFound();
    }
    if (regex.MatchCount() == 0) {
        messages.show(messages::WeatherNotFound(), MessageIcon::Error);
        return messages::WeatherNotFound();
    }
    return regex.GroupText(1, 1) + regex.GroupText(1, 2) + regex.GroupText(1, 3) +
           WeatherSeparator();
}

}  // namespace dq
