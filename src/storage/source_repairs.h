// The user's repairs of built-in news sources: when a site changes its pages, the user gives
// the source a new page address, pattern, UTF-8 choice and groups, and the repair is used
// wherever the built-in source is. The catalogue itself never changes; removing a repair
// brings the built-in entry back.
//
// The repairs live in one file of their own beside the presets, 信息源修复.json (UTF-8 JSON,
// one member per source, named by the objectName of its radio button), rewritten whole and
// atomically by every change and read whenever a source is used, like every other setting.
//
//   SaveSourceRepair(RunDirectory(), "单选框_综合", {address, pattern, true, 1, 2});
//   std::optional<SourceRepair> repair = LoadSourceRepair(RunDirectory(), "单选框_综合");
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/text.h"

namespace dq {

struct SourceRepair {
    Text address;          // GBK
    Text pattern;          // GBK, "#引号" for each double quote; empty: the page is a feed
    bool fromUtf8 = true;  // the page arrives in UTF-8 and is converted before matching
    int linkGroup = 1;     // the group that holds the link; 0: none
    int titleGroup = 2;    // the group that holds the title

    bool operator==(const SourceRepair&) const = default;
};

// Groups a repair may name: a title group from 1, a link group from 0 (none), both up to this.
inline constexpr int kLastRepairGroup = 99;

// The repair file in directory.
std::string SourceRepairsPath(const std::string& directory);

// The repair of the source whose radio button is control (objectName, UTF-8). Nothing when
// directory is empty, the file or the source's member is missing, or either cannot be read
// (the built-in entry is then used).
std::optional<SourceRepair> LoadSourceRepair(const std::string& directory,
                                             std::string_view control);

// Why the repair file in directory cannot be read (UTF-8, for the user); empty when it can or
// does not exist.
std::string SourceRepairsProblem(const std::string& directory);

// Stores repair for control, replacing an earlier one and keeping every other. Returns an
// empty string on success, else the reason (UTF-8): the file is then as it was. A file that
// cannot be read is not replaced, so that the repairs in it are not lost.
std::string SaveSourceRepair(const std::string& directory, std::string_view control,
                             const SourceRepair& repair);

// Removes the repair of control; the same results as SaveSourceRepair. Removing a repair that
// is not there succeeds and writes nothing.
std::string RemoveSourceRepair(const std::string& directory, std::string_view control);

}  // namespace dq
