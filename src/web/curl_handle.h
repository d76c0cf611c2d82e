// Owning wrappers for libcurl easy handles and string lists, shared by the request code.
#pragma once

#include "web/curl_api.h"

#include <memory>
#include <string>
#include <vector>

namespace dq::web {

struct CurlEasyCleanup {
    void operator()(CURL* handle) const { Curl()->easy_cleanup(handle); }
};
struct CurlListCleanup {
    void operator()(curl_slist* list) const { Curl()->slist_free_all(list); }
};

using CurlEasy = std::unique_ptr<CURL, CurlEasyCleanup>;
using CurlList = std::unique_ptr<curl_slist, CurlListCleanup>;

// A fresh easy handle (libcurl opened and initialised once per process first); null when
// libcurl cannot be opened or cannot make one.
CurlEasy NewCurlEasy();

// The lines as a libcurl string list, in order; null for no lines or when allocation fails.
// Only for a caller that holds an easy handle (so libcurl is open).
CurlList ToCurlList(const std::vector<std::string>& lines);

}  // namespace dq::web
