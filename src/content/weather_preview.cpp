// The weather preview: fetch the city's page, keep it for the run, compose 编辑框_天气.
#include "content/weather.h"
#include "content/weather_fetch.h"
#include "forms/control_names.h"
#include "forms/message_texts.h"
#include "text/encoding.h"
#include "text/gbk_literal.h"

namespace dq {
namespace {

using namespace dq::literals;

}  // namespace

bool WeatherPreviewFetches(const Form& form) {
    return form.checked(controls::kWeatherOn) && !form.text(controls::kCity).empty();
}

void WeatherPreview(Form& form, WorkbenchState& state, Messages& messages, FetchesAhead* ahead) {
    // The checks below are WeatherPreviewFetches, each with its own message.
    if (!form.checked(controls::kWeatherOn)) {
        if (form.checked(controls::kWeatherOff)) messages.show("Pemmik提示：先开启天气功能"_gbk);
        return;
    }
    if (form.text(controls::kCity).empty()) {
        messages.show(messages::NoCity());
        return;
    }
    // The page's UTF-8 is kept beside its GBK text for the detail pattern when decoding the
    // GBK text would give it back anyway, so it is matched on without that decoding.
    Bytes page = FetchWeatherPageBytes(form, ahead);
    bool comesBack = false;
    std::vector<ConversionMark> marks;  // the subject's offset map, noted while converting
    state.weatherPage = services::GbkSubject::ConvertForSubject(page, comesBack, marks);
    if (!comesBack) {
        page = Bytes{};
        marks = {};
    }

    // Each piece runs in this order so that their messages appear in this order.
    const Text header = WeatherHeader(form, state, messages);
    const Text week = WeatherWeekLine(state);
    const Text average = WeatherAverageText(state);
    const Text range = WeatherRangeLine(form, state, ahead);
    const Text detail = WeatherDetailLine(
        services::GbkSubject::FromConverted(state.weatherPage, std::move(page), comesBack,
                                            std::move(marks)),
        messages);
    form.setText(controls::kWeatherBox,
                 header + WeatherSeparator() + week + average + range + detail);
}

}  // namespace dq
