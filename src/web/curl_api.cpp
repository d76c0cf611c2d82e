#include "web/curl_api.h"

#include <optional>

#include "web/dynamic_library.h"

namespace dq::web {
namespace {

// Every function of the API found and libcurl initialised, or nullopt. DQ_CURL_SONAME is the
// soname of the libcurl the program was built against.
std::optional<CurlApi> OpenCurl() {
    DynamicLibrary curl(DQ_CURL_SONAME);
    CurlApi api;
    bool found = curl.IsOpen();
#define DQ_FIND_CURL_FUNCTION(name) found = found && curl.Find("curl_" #name, api.name);
    DQ_CURL_FUNCTIONS(DQ_FIND_CURL_FUNCTION)
#undef DQ_FIND_CURL_FUNCTION
    if (!found || api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
    return api;
}

}  // namespace

const CurlApi* Curl() {
    static const std::optional<CurlApi> api = OpenCurl();
    return api ? &*api : nullptr;
}

}  // namespace dq::web
