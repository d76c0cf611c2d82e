/*
 * Saves and restores the settings kept in the program's own section of the preset file: the
 * checked hot-list radio button, the encoding of the custom source, and the seven cells of the
 * selected short-link interface row. The two choices go back to the caller as key and value pairs,
 * which saveAll writes together with the other presets, while the interface row is written here
 * through PresetStore on its own. Restoring reads each key back through PresetStore; a key that
 * reads empty leaves the form as designed.
 */
#include "storage/own_presets.h"

#include <algorithm>

#include "forms/control_names.h"
#include "storage/own_preset_keys.h"
#include "storage/preset_keys.h"
#include "text/encoding.h"

namespace dq {
namespace {

// kGb2312 is the partner of kUtf8: restoring checks one of the pair and unchecks the other.
constexpr std::string_view kUtf8 = controls::kSourceIsUtf8;
constexpr std::string_view kGb2312 = "单选框_gb2312";

// The seven saved texts of the selected short-link interface, in column order.
std::vector<Text> SavedInterfaceCells(const PresetStore& presets) {
    // A missing file, section or key reads as an empty text, so each of the seven cells is always
    // present.
    std::vector<Text> cells;
    for (const Text* key : own_preset::InterfaceRowKeys())
        cells.push_back(presets.read(own_preset::Section(), *key));
    return cells;
}

// An all-empty row is also what a cleared save leaves behind, so it counts as nothing saved.
bool InterfaceSaved(const std::vector<Text>& cells) {
    return std::any_of(cells.begin(), cells.end(), [](const Text& cell) { return !cell.empty(); });
}

}  // namespace

std::vector<std::pair<Text, Text>> OwnChoicesToSave(const Form& form, HotListRadios hotList) {
    std::vector<std::pair<Text, Text>> values;
    // Only the first checked button is kept; its UTF-8 control name is stored in the file's ANSI
    // encoding.
    const auto checked =
        std::find_if(hotList.begin(), hotList.end(),
                     [&](std::string_view control) { return form.checked(control); });
    if (checked != hotList.end()) {
        values.emplace_back(own_preset::HotListChoice(), Utf8ToAnsi(*checked));
    }
    values.emplace_back(own_preset::CustomSourceUtf8(),
                        form.checked(kUtf8) ? preset::FlagTrue() : preset::FlagFalse());
    return values;
}

void RestoreOwnChoices(Form& form, const PresetStore& presets, HotListRadios hotList) {
    const Text saved = presets.read(own_preset::Section(), own_preset::HotListChoice());
    // Names are compared in ANSI form, as saved; an empty saved value checks nothing.
    for (std::string_view control : hotList) {
        if (!saved.empty() && Utf8ToAnsi(control) == saved) form.setChecked(control, true);
    }
    const Text utf8 = presets.read(own_preset::Section(), own_preset::CustomSourceUtf8());
    if (utf8.empty()) return;  // never saved: the design state stands
    const bool on = utf8 == preset::FlagTrue();
    // Checking first and then unchecking leaves exactly one of the pair checked, for both "真" and
    // "假".
    form.setChecked(on ? kUtf8 : kGb2312, true);
    form.setChecked(on ? kGb2312 : kUtf8, false);
}

std::string SaveInterfaceRow(const Form& form, const PresetStore& presets) {
    const int row = form.selectedRow(controls::kInterfaceList);
    // Without a selection the saved row is cleared: a run without the window must not shorten
    // links through a service the window no longer shows as chosen.
    if (row < 0 && !InterfaceSaved(SavedInterfaceCells(presets))) return {};
    // With no selection but an earlier save, all seven keys are written empty, which
    // InterfaceSaved then reads as nothing saved.
    std::vector<std::pair<Text, Text>> values;
    for (int column = 0; column < own_preset::kInterfaceColumns; ++column) {
        const Text& key = *own_preset::InterfaceRowKeys()[static_cast<std::size_t>(column)];
        values.emplace_back(key,
                            row < 0 ? Text{} : form.cell(controls::kInterfaceList, row, column));
    }
    return presets.write(own_preset::Section(), values);
}

void RestoreInterfaceRow(Form& form, const PresetStore& presets) {
    std::vector<Text> cells = SavedInterfaceCells(presets);
    if (!InterfaceSaved(cells)) return;
    // Clearing first makes the saved interface the list's only row; addRow's returned index is
    // what gets selected.
    form.clearRows(controls::kInterfaceList);
    form.setSelectedRow(controls::kInterfaceList, form.addRow(controls::kInterfaceList, cells));
}

}  // namespace dq
