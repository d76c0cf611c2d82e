/*
 * Makes the owning libcurl wrappers: an easy handle only once libcurl is open, and a string list
 * built by repeated appends.
 */
#include "web/curl_handle.h"

namespace dq::web {

CurlEasy NewCurlEasy() {
    const CurlApi* curl = Curl();
    return curl != nullptr ? CurlEasy(curl->easy_init()) : nullptr;
}

CurlList ToCurlList(const std::vector<std::string>& lines) {
    CurlList list;
    for (const std::string& line : lines) {
        curl_slist* longer = Curl()->slist_append(list.get(), line.c_str());
        if (longer == nullptr) return nullptr;
        (void)list.release();
        list.reset(longer);
    }
    return list;
}

}  // namespace dq::web
