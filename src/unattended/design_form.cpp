/*
 * Fills a fresh form with the preview boxes' design texts, three checked radio buttons and the
 * first news tab, the start state the saved choices go over.
 */
#include "unattended/design_form.h"

#include "forms/control_names.h"
#include "forms/message_texts.h"
#include "text/gbk_literal.h"

namespace dq {

using namespace dq::literals;

PlainForm MainWindowAsDesigned() {
    PlainForm form;
    form.setText(controls::kWeatherBox, messages::WeatherBoxAsDesigned());
    form.setText(controls::kNewsBox, messages::NewsBoxAsDesigned());
    form.setChecked("励志_单选", true);
    form.setChecked(controls::kWeatherOn, true);
    form.setChecked("单选框_utf8", true);
    form.setCurrentIndex(controls::kNewsTabs, 0);
    return form;
}

}  // namespace dq
