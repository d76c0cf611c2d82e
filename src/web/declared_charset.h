// The character-set step of the request engine: a page that names its character set in a meta
// tag within its first 1,024 bytes comes back as GBK Text.
#pragma once

#include "text/text.h"

namespace dq::web {

// result (the body up to its first NUL) decoded from body by the character set its meta tag
// declares; result unchanged when none is declared, when it is exactly "gbk" or "gb2312", or
// when the set is unknown. Every name that means code page 936 on Windows (GB2312, EUC-CN,
// x-gbk, cp936 ... in any case) is decoded as code page 936, not as strict GB2312.
Text DecodeDeclaredCharset(Text result, const Bytes& body);

}  // namespace dq::web
