/*
 * Wires a window's test button to a pattern trial. On each click the settings are fetched, the
 * busy state's event pump is put into them, and the trial runs on the address box and pattern box
 * texts. Its result goes into the test result box. The first overload wraps fixed settings in a
 * function, so both overloads go through the second.
 */
#include "sources/pattern_test_button.h"

#include "forms/busy_state.h"
#include "forms/control_names.h"

namespace dq {

void ConnectPatternTestButton(QAbstractButton& button, Form& form, std::string_view addressBox,
                              std::string_view patternBox, const PatternTrialSettings& settings) {
    // The lambda returns the same copied settings on every click.
    ConnectPatternTestButton(button, form, addressBox, patternBox, [settings] { return settings; });
}

void ConnectPatternTestButton(QAbstractButton& button, Form& form, std::string_view addressBox,
                              std::string_view patternBox,
                              std::function<PatternTrialSettings()> settings) {
    // form and the two box names are captured by reference and by view, so the form and the name
    // texts must outlive the button's connection.
    QObject::connect(&button, &QAbstractButton::clicked, &button,
                     [&form, addressBox, patternBox, settings = std::move(settings)] {
                         Text outcome;
                         {
                             // The busy state covers only the fetch; it ends at this brace, before
                             // the result is written to the box.
                             BusyState busy;
                             PatternTrialSettings trial = settings();
                             // Whatever pump the settings carry is replaced by the busy state's
                             // pump, which keeps events flowing while the page is fetched.
                             trial.whileWaiting = BusyState::Pump();
                             outcome =
                                 TryPattern(form.text(addressBox), form.text(patternBox), trial);
                         }
                         form.setText(controls::kPatternTestResult, outcome);
                     });
}

}  // namespace dq
