/*
 * Parses GBK text by decoding it to UTF-8, rewriting it into strict JSON and building the value
 * with JsonBuilder. The result is kept as the current value. ToJsonText serializes the current
 * value, and MemberText reads one member of an object value. Both convert their UTF-8 back to GBK
 * through Utf8ToAnsi.
 */
#include "services/json_reader.h"

#include "services/ecmascript_number.h"
#include "services/json_builder.h"
#include "services/json_leniency.h"
#include "services/json_text.h"
#include "text/encoding.h"

namespace dq {
namespace {

using Json = nlohmann::ordered_json;

bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only ASCII letters are folded, so the bytes of multi-byte UTF-8 characters must match
        // exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

const Json* FindMember(const Json& object, const std::string& name) {
    // An exact match wins even when an earlier member differs only in case.
    const auto exact = object.find(name);
    if (exact != object.end()) return &*exact;
    for (const auto& [key, member] : object.get_ref<const Json::object_t&>()) {
        if (EqualIgnoringAsciiCase(key, name)) return &member;
    }
    return nullptr;
}

Text TextOf(const Json& value) {
    if (value.is_string()) return Utf8ToAnsi(value.get_ref<const std::string&>());
    // Numbers are read as a double, so an integer too large for one loses precision in its text.
    if (value.is_number()) return services::EcmaScriptNumberText(value.get<double>());
    std::string utf8;
    services::AppendJsonText(value, utf8);
    return Utf8ToAnsi(utf8);
}

}  // namespace

JsonValue JsonReader::Parse(const Text& text) {
    services::StrictJsonInput input = services::ToStrictJson(AnsiToUtf8(text));
    services::JsonBuilder builder(std::move(input.overflows));
    // sax_parse gives false when the text is not JSON or the builder refused an event. current_ is
    // then cleared too, so ToJsonText is empty after a failed Parse.
    current_ = Json::sax_parse(input.text, &builder)
                   ? std::make_shared<const Json>(builder.Take())
                   : nullptr;
    return current_;
}

Text JsonReader::ToJsonText() const {
    if (!current_) return {};
    std::string utf8;
    services::AppendJsonText(*current_, utf8);
    return Utf8ToAnsi(utf8);
}

Text JsonReader::MemberText(const JsonValue& value, const Text& name) {
    if (!value || !value->is_object()) return {};
    const Json* member = FindMember(*value, AnsiToUtf8(name));
    return member != nullptr ? TextOf(*member) : Text();
}

}  // namespace dq
