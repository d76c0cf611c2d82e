/*
 * Turns sources and their check results into rows of UTF-8 text, used both by the check window and
 * by a plain-text table. A row without a check has only the page and the name; a row with one has
 * all eight columns. FormatSourceTable pads each column to its widest cell by display width rather
 * than by byte count, so wide characters line up.
 */
#include "health/source_table.h"

#include <algorithm>

#include "text/display_width.h"
#include "text/encoding.h"

namespace dq {
namespace {

// A status of 0 means no answer was received and is shown as a dash.
std::string StatusText(int status) { return status == 0 ? "—" : std::to_string(status); }

std::string MatchText(int matches) {
    // A negative count means the pattern failed, as CheckSource reports it.
    return matches < 0 ? "正则错误" : std::to_string(matches);
}

}  // namespace

const std::vector<std::string>& SourceTableHeaders() {
    static const std::vector<std::string> headers = {"页面", "信息源", "主机", "状态", "字节",
                                                     "毫秒", "匹配", "第一条标题"};
    return headers;
}

const std::string& NoMatchMark() {
    static const std::string mark = "✗ 无匹配";
    return mark;
}

std::vector<std::string> SourceTableRow(const SourceToCheck& source,
                                        const std::optional<SourceCheck>& check) {
    std::vector<std::string> cells = {AnsiToUtf8(source.page), AnsiToUtf8(source.name)};
    if (!check) return cells;
    cells.push_back(check->host);
    cells.push_back(StatusText(check->status));
    cells.push_back(std::to_string(check->bytes));
    cells.push_back(std::to_string(check->time.count()));
    cells.push_back(MatchText(check->matches));
    // 0 matches and -1 both show the mark instead of a headline.
    cells.push_back(check->matchesNothing() ? NoMatchMark() : AnsiToUtf8(check->firstHeadline));
    return cells;
}

std::string FormatSourceTable(const std::vector<SourceToCheck>& sources,
                              const std::vector<std::optional<SourceCheck>>& checks) {
    std::vector<std::vector<std::string>> rows = {SourceTableHeaders()};
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // A source without an entry in checks, or with an empty one, gets the two-cell row.
        rows.push_back(SourceTableRow(sources[i], i < checks.size() ? checks[i] : std::nullopt));
    }
    // One width for each header column; the short rows of unchecked sources fill only the first
    // two.
    std::vector<std::size_t> widths(SourceTableHeaders().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    }
    std::string table;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            // Each cell except the last is padded to its column's width plus two blanks; for
            // example, a 4-wide cell in a 6-wide column is followed by 4 blanks.
            if (c + 1 < row.size()) line += std::string(widths[c] - DisplayWidth(row[c]) + 2, ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        table += line + "\n";
    }
    return table;
}

}  // namespace dq
