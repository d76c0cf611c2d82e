#include "content/json_feed.h"

#include <nlohmann/json.hpp>

#include "content/feed_text.h"
#include "forms/qt_text.h"
#include "text/encoding.h"

namespace dq::feeds {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kVersionPrefix = "https://jsonfeed.org/version/1";

// A feed's members we read lie at most this deep (root 0, items 1, an item 2, its members
// 3); deeper objects and arrays are skipped while parsing, so a document nested without end
// builds nothing.
constexpr int kDeepestKept = 3;

// A string member of an object, as QString; empty when missing or not a string.
QString StringMember(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return {};
    return ToQString(Utf8ToAnsi(it->get_ref<const std::string&>()));
}

}  // namespace

std::optional<Feed> ReadJsonFeed(std::string_view document, const QUrl& base, std::size_t wanted) {
    const Json::parser_callback_t shallow = [](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        return !opens || depth <= kDeepestKept;
    };
    const Json root = Json::parse(document.begin(), document.end(), shallow, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    const auto version = root.find("version");
    if (version == root.end() || !version->is_string() ||
        !version->get_ref<const std::string&>().starts_with(kVersionPrefix))
        return std::nullopt;

    Feed feed;
    const auto items = root.find("items");
    if (items == root.end() || !items->is_array()) return feed;
    for (const Json& item : *items) {
        if (!item.is_object()) continue;
        ++feed.itemCount;
        if (feed.items.size() >= wanted) continue;
        const QString url = StringMember(item, "url");
        const QString link = url.trimmed().isEmpty() ? StringMember(item, "external_url") : url;
        feed.items.push_back({TextFromQString(PlainTitle(StringMember(item, "title"), false)),
                              TextFromQString(ResolvedLink(base, link))});
    }
    return feed;
}

}  // namespace dq::feeds
