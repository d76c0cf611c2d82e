// Saving and restoring our own presets (own_preset_keys.h): the hot-list choice and the
// encoding of the custom source, saved with the other presets, and the selected short-link
// interface, saved when the user selects it, so that a run without the window knows them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/form.h"
#include "storage/preset_store.h"
#include "text/text.h"

namespace dq {

// The radio buttons of the hot-list page, as the news catalogue names them; the caller passes
// them in, so that the presets know nothing of the catalogue.
using HotListRadios = std::span<const std::string_view>;

// The keys and values 按钮_保存 writes into our own section. The hot-list choice is left out
// when none of hotList is checked, so that it keeps its earlier value.
std::vector<std::pair<Text, Text>> OwnChoicesToSave(const Form& form, HotListRadios hotList);

// Checks the saved hot-list radio button and the saved encoding of the custom source; a key
// that is missing or names no control of hotList changes nothing.
void RestoreOwnChoices(Form& form, const PresetStore& presets, HotListRadios hotList);

// Writes the seven texts of the selected row of 超级列表框_接口列表; without a selection, clears
// the saved ones. Returns the reason of a failed write, empty on success.
std::string SaveInterfaceRow(const Form& form, const PresetStore& presets);

// Puts the saved interface into 超级列表框_接口列表 as its one row, selected; the list is left
// alone when no interface was saved.
void RestoreInterfaceRow(Form& form, const PresetStore& presets);

}  // namespace dq
