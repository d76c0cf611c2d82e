// JSON Feed 1.x documents read with nlohmann/json (see feed_reader.h).
#pragma once

#include <QUrl>
#include <cstddef>
#include <optional>
#include <string_view>

#include "content/feed_reader.h"

namespace dq::feeds {

// The items of a JSON Feed (a "version" of https://jsonfeed.org/version/1 or 1.1), the first
// wanted of them with title and link (url, else external_url). Nothing when document is not
// JSON or not a JSON Feed.
std::optional<Feed> ReadJsonFeed(std::string_view document, const QUrl& base, std::size_t wanted);

}  // namespace dq::feeds
