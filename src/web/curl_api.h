// The libcurl functions the program calls, found in libcurl when the first request needs them.
//
// libcurl is not linked into the program: with it comes a chain of some 26 libraries (TLS,
// HTTP/2, SSH, LDAP, Kerberos, IDN) whose loading and relocation every start would pay, even
// a start that fetches nothing. The libraries are opened by the first call of Curl() instead.
// Called through these pointers, easy_setopt, easy_getinfo, multi_setopt and share_setopt get
// none of the type checks the libcurl header's macros give: pass exactly the long, pointer or
// curl_off_t each option takes.
//
//   const web::CurlApi* curl = web::Curl();
//   if (curl == nullptr) return;  // libcurl cannot be opened here
//   CURL* handle = curl->easy_init();
//   curl->easy_setopt(handle, CURLOPT_URL, "https://www.tianqi.com/");
#pragma once

#include <curl/curl.h>

namespace dq::web {

// Each libcurl function curl_<name> the program uses, by <name>.
// clang-format off
#define DQ_CURL_FUNCTIONS(X)                                                                     \
    X(global_init) X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) X(easy_strerror) \
    X(easy_escape) X(free) X(slist_append) X(slist_free_all) X(url) X(url_cleanup) X(url_get)  \
    X(url_set) X(version_info) X(multi_init) X(multi_cleanup) X(multi_setopt)                  \
    X(multi_add_handle) X(multi_remove_handle) X(multi_perform) X(multi_poll)                  \
    X(multi_info_read) X(share_init) X(share_setopt)
// clang-format on

struct CurlApi {
#define DQ_CURL_FUNCTION_POINTER(name) decltype(&::curl_##name) name = nullptr;
    DQ_CURL_FUNCTIONS(DQ_CURL_FUNCTION_POINTER)
#undef DQ_CURL_FUNCTION_POINTER
};

// libcurl's functions, the library opened and initialised (curl_global_init) by the first call
// in the process; null when it cannot be opened or lacks one of them, and then every later
// call gives null too. Safe to call from several threads.
const CurlApi* Curl();

}  // namespace dq::web
