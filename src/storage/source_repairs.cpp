/*
 * Stores the user's source repairs as one JSON object in a file in the given directory, with one
 * member per control name. Each public call reads the whole file afresh through ReadRepairs.
 * Saving and removing change that object in memory, then rewrite the whole file through
 * WriteRepairs. RepairFrom and JsonFrom convert a member between stored UTF-8 and GBK Text. A read
 * problem stops every write, so an unreadable file is left as it is.
 */
#include "storage/source_repairs.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "storage/atomic_file.h"
#include "storage/whole_file_read.h"
#include "text/encoding.h"

namespace dq {
namespace {

using Json = nlohmann::ordered_json;

// Member names of one repair object; RepairFrom and JsonFrom must use the same ones.
constexpr const char* kAddress = "address";
constexpr const char* kPattern = "pattern";
constexpr const char* kUtf8 = "utf8";
constexpr const char* kLinkGroup = "linkGroup";
constexpr const char* kTitleGroup = "titleGroup";

// The file's repairs; an empty object when there is no file. The reason when it cannot be
// read or holds something else than an object of repairs.
struct StoredRepairs {
    Json repairs = Json::object();
    std::string problem;
};

// ReadWholeFile gives empty bytes and no reason for a missing file, so a missing or empty file
// yields the empty object with no problem.
StoredRepairs ReadRepairs(const std::string& directory) {
    StoredRepairs stored;
    const std::string path = SourceRepairsPath(directory);
    std::string bytes;
    if (const std::string reason = ReadWholeFile(path, bytes); !reason.empty()) {
        stored.problem = path + " 无法读取：" + reason;
        return stored;
    }
    if (bytes.empty()) return stored;  // no file yet
    // Without exceptions, malformed JSON comes back as a discarded value instead of throwing.
    Json parsed = Json::parse(bytes, nullptr, false);
    // Only the top level is checked here; a bad member inside is rejected later, one repair at a
    // time, by RepairFrom.
    if (parsed.is_discarded() || !parsed.is_object()) {
        stored.problem = path + " 不是信息源修复的 JSON 文件";
        return stored;
    }
    stored.repairs = std::move(parsed);
    return stored;
}

// Reading as long long before the range check keeps a large value from being narrowed into range.
// For example, linkGroup 0 passes with first 0, titleGroup 0 fails with first 1, and 100 fails
// both.
std::optional<int> Group(const Json& repair, const char* name, int first) {
    const auto it = repair.find(name);
    if (it == repair.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<long long>();
    if (value < first || value > kLastRepairGroup) return std::nullopt;
    return static_cast<int>(value);
}

// Any missing or wrongly typed member makes the whole repair unusable, and the built-in entry is
// then used.
std::optional<SourceRepair> RepairFrom(const Json& repair) {
    if (!repair.is_object()) return std::nullopt;
    const auto address = repair.find(kAddress);
    const auto pattern = repair.find(kPattern);
    const auto utf8 = repair.find(kUtf8);
    const std::optional<int> link = Group(repair, kLinkGroup, 0);
    const std::optional<int> title = Group(repair, kTitleGroup, 1);
    if (address == repair.end() || !address->is_string() || pattern == repair.end() ||
        !pattern->is_string() || utf8 == repair.end() || !utf8->is_boolean() || !link || !title)
        return std::nullopt;
    return SourceRepair{Utf8ToAnsi(address->get_ref<const std::string&>()),
                        Utf8ToAnsi(pattern->get_ref<const std::string&>()), utf8->get<bool>(),
                        *link, *title};
}

// ordered_json keeps insertion order, so a new member is written in this order.
Json JsonFrom(const SourceRepair& repair) {
    Json json = Json::object();
    json[kAddress] = AnsiToUtf8(repair.address);
    json[kPattern] = AnsiToUtf8(repair.pattern);
    json[kUtf8] = repair.fromUtf8;
    json[kLinkGroup] = repair.linkGroup;
    json[kTitleGroup] = repair.titleGroup;
    return json;
}

// ensure_ascii false keeps the text as UTF-8 bytes. With replace, invalid UTF-8 becomes U+FFFD
// instead of throwing during dump.
std::string WriteRepairs(const std::string& directory, const Json& repairs) {
    return WriteFileAtomically(SourceRepairsPath(directory),
                               repairs.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace

std::string SourceRepairsPath(const std::string& directory) {
    return (std::filesystem::path(directory) / "信息源修复.json").string();
}

std::optional<SourceRepair> LoadSourceRepair(const std::string& directory,
                                             std::string_view control) {
    // An empty directory returns before anything is read.
    if (directory.empty()) return std::nullopt;
    const StoredRepairs stored = ReadRepairs(directory);
    // After a read problem, repairs is the empty object, so this lookup simply misses.
    const auto it = stored.repairs.find(std::string(control));
    if (it == stored.repairs.end()) return std::nullopt;
    return RepairFrom(*it);
}

std::string SourceRepairsProblem(const std::string& directory) {
    return ReadRepairs(directory).problem;
}

std::string SaveSourceRepair(const std::string& directory, std::string_view control,
                             const SourceRepair& repair) {
    StoredRepairs stored = ReadRepairs(directory);
    if (!stored.problem.empty()) return stored.problem;
    // operator[] replaces an existing member in place or appends a new one at the end.
    stored.repairs[std::string(control)] = JsonFrom(repair);
    return WriteRepairs(directory, stored.repairs);
}

std::string RemoveSourceRepair(const std::string& directory, std::string_view control) {
    StoredRepairs stored = ReadRepairs(directory);
    if (!stored.problem.empty()) return stored.problem;
    // When nothing was erased, the file is not rewritten and the call succeeds.
    if (stored.repairs.erase(std::string(control)) == 0) return {};
    return WriteRepairs(directory, stored.repairs);
}

}  // namespace dq
