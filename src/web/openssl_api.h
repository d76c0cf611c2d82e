// The few OpenSSL functions the program calls itself (adding certificates to a transfer's
// store, the digests and signatures of the group robots), found in OpenSSL's libraries when
// first needed, for the same reason as libcurl's (web/curl_api.h): the libraries are not
// loaded by a start that makes no request. They are the libraries libcurl itself is built on,
// so a certificate store libcurl hands over belongs to them.
#pragma once

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace dq::web {

struct OpenSslApi {
    // libssl's
    decltype(&::SSL_CTX_get_cert_store) SSL_CTX_get_cert_store = nullptr;
    // libcrypto's
    decltype(&::X509_STORE_load_file) X509_STORE_load_file = nullptr;
    decltype(&::EVP_EncodeBlock) EVP_EncodeBlock = nullptr;
    decltype(&::EVP_Digest) EVP_Digest = nullptr;
    decltype(&::EVP_md5) EVP_md5 = nullptr;
    decltype(&::EVP_sha256) EVP_sha256 = nullptr;
    decltype(&::HMAC) HMAC = nullptr;
};

// The functions, the libraries opened by the first call in the process; null when they cannot
// be opened or lack one of them. Safe to call from several threads.
const OpenSslApi* OpenSsl();

}  // namespace dq::web
