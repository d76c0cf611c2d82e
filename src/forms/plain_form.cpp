/*
 * Implements Form over plain maps with no widgets behind them. Reads of a control never written
 * give the defaults: empty text, unchecked, index -1, visible, no rows, no selection. Writes
 * create the entry, and for lists the entry is created even when the write is refused. Lists are
 * vectors of rows of cells, and removeRow, clearRows and setSelectedRow keep the selection map
 * consistent with them.
 */
#include "forms/plain_form.h"

namespace dq {
namespace {

// The maps use std::less<>, so find takes the string_view key directly without building a
// std::string; the value is returned by copy.
template <typename Map, typename Value>
Value Lookup(const Map& map, std::string_view key, Value fallback) {
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

// Checks for negatives before the cast, so -1 is rejected rather than turned into a huge size_t.
bool Inside(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

Text PlainForm::text(std::string_view control) const { return Lookup(texts, control, Text{}); }

void PlainForm::setText(std::string_view control, const Text& value) {
    texts[std::string(control)] = value;
}

// operator[] creates an empty Text for a new control, so appending to one never set just stores
// value; otherwise bytes are concatenated unchanged.
void PlainForm::appendText(std::string_view control, const Text& value) {
    texts[std::string(control)] += value;
}

bool PlainForm::checked(std::string_view control) const { return Lookup(checks, control, false); }

void PlainForm::setChecked(std::string_view control, bool on) {
    checks[std::string(control)] = on;
}

int PlainForm::currentIndex(std::string_view control) const {
    return Lookup(indexes, control, -1);
}

void PlainForm::setCurrentIndex(std::string_view control, int index) {
    indexes[std::string(control)] = index;
}

void PlainForm::setVisible(std::string_view control, bool visible) {
    visibility[std::string(control)] = visible;
}

bool PlainForm::visible(std::string_view control) const {
    return Lookup(visibility, control, true);
}

void PlainForm::setTopAndHeight(std::string_view control, int top, int height) {
    geometry[std::string(control)] = Geometry{top, height};
}

// Returns a shared empty vector for an unknown list, so const reads never insert into lists.
const std::vector<std::vector<Text>>& PlainForm::rowsOf(std::string_view list) const {
    static const std::vector<std::vector<Text>> none;
    const auto it = lists.find(list);
    return it == lists.end() ? none : it->second;
}

int PlainForm::rowCount(std::string_view list) const {
    return static_cast<int>(rowsOf(list).size());
}

Text PlainForm::cell(std::string_view list, int row, int column) const {
    const auto& rows = rowsOf(list);
    if (!Inside(row, rows.size())) return {};
    const auto& cells = rows[static_cast<std::size_t>(row)];
    return Inside(column, cells.size()) ? cells[static_cast<std::size_t>(column)] : Text{};
}

// A row in range but shorter than column is padded with empty cells: a row of 2 cells written at
// column 4 grows to 5, with cells 2 and 3 empty.
void PlainForm::setCell(std::string_view list, int row, int column, const Text& value) {
    auto& rows = lists[std::string(list)];
    if (!Inside(row, rows.size()) || column < 0) return;
    auto& cells = rows[static_cast<std::size_t>(row)];
    if (!Inside(column, cells.size())) cells.resize(static_cast<std::size_t>(column) + 1);
    cells[static_cast<std::size_t>(column)] = value;
}

int PlainForm::addRow(std::string_view list, const std::vector<Text>& cells) {
    auto& rows = lists[std::string(list)];
    // The index is the old row count: the first row of an empty list gets 0.
    rows.push_back(cells);
    return static_cast<int>(rows.size()) - 1;
}

void PlainForm::removeRow(std::string_view list, int row) {
    auto& rows = lists[std::string(list)];
    if (!Inside(row, rows.size())) return;
    rows.erase(rows.begin() + row);
    // The selection follows the rows: with row 3 selected, removing row 1 moves it to 2, removing
    // row 3 clears it to -1, and removing row 5 leaves it at 3.
    const auto selected = selection.find(list);
    if (selected == selection.end()) return;
    if (selected->second == row) selected->second = -1;
    else if (selected->second > row) --selected->second;
}

void PlainForm::clearRows(std::string_view list) {
    lists[std::string(list)].clear();
    selection[std::string(list)] = -1;
}

int PlainForm::selectedRow(std::string_view list) const { return Lookup(selection, list, -1); }

void PlainForm::setSelectedRow(std::string_view list, int row) {
    // An out-of-range row, -1 included, stores -1, so selectedRow never reports a row the list
    // lacks.
    selection[std::string(list)] = Inside(row, rowsOf(list).size()) ? row : -1;
}

}  // namespace dq
