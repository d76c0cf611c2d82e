#include "services/json_leniency.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

namespace dq::services {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNumberCharacter(char c) {
    return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The decimal exponent of the first significant digit of a JSON number token (1E400: 400,
// 0.05: -2); nullopt when the token is not a JSON number or all its digits are zero.
std::optional<std::int64_t> LeadingExponent(std::string_view token) {
    std::size_t i = 0;
    if (i < token.size() && token[i] == '-') ++i;
    const std::size_t intStart = i;
    if (i < token.size() && token[i] == '0') {
        ++i;
    } else {
        while (i < token.size() && IsDigit(token[i])) ++i;
    }
    const std::string_view integer = token.substr(intStart, i - intStart);
    if (integer.empty()) return std::nullopt;
    std::string_view fraction;
    if (i < token.size() && token[i] == '.') {
        const std::size_t start = ++i;
        while (i < token.size() && IsDigit(token[i])) ++i;
        fraction = token.substr(start, i - start);
        if (fraction.empty()) return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
        const std::size_t start = i;
        for (; i < token.size() && IsDigit(token[i]); ++i)
            exponent = std::min<std::int64_t>(exponent * 10 + (token[i] - '0'), 1'000'000'000);
        if (i == start) return std::nullopt;
        if (negative) exponent = -exponent;
    }
    if (i != token.size()) return std::nullopt;
    const std::size_t firstInteger = integer.find_first_not_of('0');
    if (firstInteger != std::string_view::npos)
        return exponent + static_cast<std::int64_t>(integer.size() - firstInteger) - 1;
    const std::size_t firstFraction = fraction.find_first_not_of('0');
    if (firstFraction == std::string_view::npos) return std::nullopt;
    return exponent - static_cast<std::int64_t>(firstFraction) - 1;
}

// Whether a number token lies beyond the largest double. A token out of range with its first
// digit at 10^0 or above is too large; one below is too small and reads as 0, as the strict
// parser reads it too.
bool Overflows(std::string_view token) {
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc::result_out_of_range || end != token.data() + token.size()) return false;
    const std::optional<std::int64_t> exponent = LeadingExponent(token);
    return exponent && *exponent >= 0;
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of the escape \uXXXX at text[at], or -1.
long EscapedUnit(std::string_view text, std::size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
    long unit = 0;
    for (std::size_t k = at + 2; k < at + 6; ++k) {
        const int digit = HexValue(text[k]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool IsHighSurrogate(long unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(long unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Copies the input to the output only once something changes.
class Rewriter {
public:
    explicit Rewriter(std::string_view input) : input_(input) {}

    void Replace(std::size_t at, std::size_t length, std::string_view with) {
        out_.append(input_, copied_, at - copied_);
        out_ += with;
        copied_ = at + length;
    }

    std::string Finish() {
        if (copied_ == 0) return std::string(input_);
        out_.append(input_, copied_);
        return std::move(out_);
    }

private:
    std::string_view input_;
    std::string out_;
    std::size_t copied_ = 0;
};

}  // namespace

StrictJsonInput ToStrictJson(std::string_view utf8) {
    StrictJsonInput result;
    Rewriter rewriter(utf8);
    std::size_t numbers = 0;
    bool inString = false;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char c = utf8[i];
        if (inString) {
            if (c == '"') {
                inString = false;
            } else if (c == '\\') {
                const long unit = EscapedUnit(utf8, i);
                if (IsHighSurrogate(unit) && IsLowSurrogate(EscapedUnit(utf8, i + 6))) {
                    i += 12;
                    continue;
                }
                if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
                    rewriter.Replace(i, 6, "?");
                    i += 6;
                    continue;
                }
                i += 2;  // any escape is at least two characters; \uXXXX goes on as text
                continue;
            }
            ++i;
            continue;
        }
        if (c == '"') {
            inString = true;
            ++i;
            continue;
        }
        if (c == '-' || IsDigit(c)) {
            std::size_t end = i;
            while (end < utf8.size() && IsNumberCharacter(utf8[end])) ++end;
            const std::string_view token = utf8.substr(i, end - i);
            if (Overflows(token)) {
                result.overflows.push_back({numbers, c == '-'});
                rewriter.Replace(i, token.size(), "0");
            }
            ++numbers;
            i = end;
            continue;
        }
        ++i;
    }
    result.text = rewriter.Finish();
    return result;
}

}  // namespace dq::services
