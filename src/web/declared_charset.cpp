#include "web/declared_charset.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "services/regex_service.h"
#include "text/encoding.h"
#include "text/text_utils.h"

namespace dq::web {
namespace {

constexpr std::size_t kCharsetWindow = 1024;
constexpr std::string_view kCharsetPattern = "<meta.+?charset=[^\\w]?([-\\w]+)";

// Names that Windows reads as code page 936. ICU reads the GB2312 ones as strict EUC-CN, which
// turns every character beyond GB2312 (common on pages that say gb2312 but are written in
// code page 936) into a wrong character.
constexpr std::array<std::string_view, 10> kCodePage936Names = {
    "gbk",  "gb2312", "csgb2312", "gb_2312-80",  "euc-cn",
    "x-gbk", "cp936", "windows-936", "ms936", "x-euc-cn"};
// ICU's name of code page 936.
constexpr std::string_view kCodePage936 = "windows-936-2000";

bool MeansCodePage936(std::string_view charset) {
    return std::any_of(kCodePage936Names.begin(), kCodePage936Names.end(),
                       [&](std::string_view name) { return text::Equal(charset, name, true); });
}

}  // namespace

Text DecodeDeclaredCharset(Text result, const Bytes& body) {
    RegexService regex;
    if (!regex.Create(Text(kCharsetPattern), text::Left(result, kCharsetWindow))) return result;
    const Text charset = regex.GroupText(1, 1);
    if (charset.empty() || charset == "gbk" || charset == "gb2312") return result;
    const std::string_view name = MeansCodePage936(charset) ? kCodePage936 : std::string_view(charset);
    if (std::optional<Text> decoded = CharsetToAnsi(body, name)) return std::move(*decoded);
    return result;
}

}  // namespace dq::web
