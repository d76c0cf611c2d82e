// Fixture pages of the news tests and a short way to write GBK text in UTF-8 source.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "text/encoding.h"
#include "text/text.h"

namespace dq::testing {

// The GBK form of a UTF-8 literal.
inline Text Gbk(std::string_view utf8) { return Utf8ToAnsi(utf8); }

// The bytes of directory/name, as stored.
inline Bytes FixtureIn(const std::string& directory, const std::string& name) {
    std::ifstream in(directory + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

#ifdef DQ_NEWS_FIXTURES
// tests/content/fixtures/news/<name>
inline Bytes NewsFixture(const std::string& name) { return FixtureIn(DQ_NEWS_FIXTURES, name); }
#endif

#ifdef DQ_FEED_FIXTURES
// tests/content/fixtures/feeds/<name>
inline Bytes FeedFixture(const std::string& name) { return FixtureIn(DQ_FEED_FIXTURES, name); }
#endif

}  // namespace dq::testing
