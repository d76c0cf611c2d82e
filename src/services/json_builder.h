// Builds a document's value from nlohmann/json's parse events in one pass.
//
// Members keep the order of the text, and a name met again in the same object keeps its first
// place and takes the later value, as in an ECMAScript object literal. nlohmann's own builder
// looks each new name up in the insertion-ordered map by a linear search, so an object of n
// members costs O(n²) (400,000 members: minutes); here an object that grows beyond a few
// members gets a hash index of its names, and parsing is linear.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

#include "services/json_leniency.h"

namespace dq::services {

class JsonBuilder : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    using Json = nlohmann::ordered_json;

    // overflows: the numbers that stand for infinities (see json_leniency.h).
    explicit JsonBuilder(std::vector<OverflowingNumber> overflows);
    ~JsonBuilder() override;

    // The value of a document that parsed.
    Json Take() { return std::move(root_); }

    bool null() override;
    bool boolean(bool value) override;
    bool number_integer(number_integer_t value) override;
    bool number_unsigned(number_unsigned_t value) override;
    bool number_float(number_float_t value, const string_t& text) override;
    bool string(string_t& value) override;
    bool binary(binary_t& value) override;
    bool start_object(std::size_t elements) override;
    bool key(string_t& name) override;
    bool end_object() override;
    bool start_array(std::size_t elements) override;
    bool end_array() override;
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) override;

private:
    class NameIndex;
    struct Open {
        Json* container;
        std::unique_ptr<NameIndex> names;  // objects beyond a few members only
    };

    // Puts a scalar or a new container where the next value goes; returns where it went.
    Json* Place(Json&& value);
    bool Number(Json&& value);

    Json root_;
    std::vector<Open> open_;
    Json* pendingMember_ = nullptr;  // the member whose name was just read
    std::vector<OverflowingNumber> overflows_;
    std::size_t nextOverflow_ = 0;
    std::size_t numbers_ = 0;
};

}  // namespace dq::services
