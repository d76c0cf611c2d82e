/*
 * Opens libssl and libcrypto by their build-time sonames and looks up each OpenSSL function the
 * program calls, once per process on the first OpenSsl call. If any symbol is missing, the cached
 * result stays empty and every call returns null.
 */
#include "web/openssl_api.h"

#include <optional>

#include "web/dynamic_library.h"

namespace dq::web {
namespace {

// DQ_SSL_SONAME and DQ_CRYPTO_SONAME are the sonames of the libraries the program was built
// against.
std::optional<OpenSslApi> OpenOpenSsl() {
    DynamicLibrary ssl(DQ_SSL_SONAME);
    DynamicLibrary crypto(DQ_CRYPTO_SONAME);
    OpenSslApi api;
    // The && chain stops at the first symbol not found, and the partly filled api is then dropped.
    const bool found = ssl.Find("SSL_CTX_get_cert_store", api.SSL_CTX_get_cert_store) &&
                       crypto.Find("X509_STORE_load_file", api.X509_STORE_load_file) &&
                       crypto.Find("EVP_EncodeBlock", api.EVP_EncodeBlock) &&
                       crypto.Find("EVP_Digest", api.EVP_Digest) &&
                       crypto.Find("EVP_md5", api.EVP_md5) &&
                       crypto.Find("EVP_sha256", api.EVP_sha256) && crypto.Find("HMAC", api.HMAC);
    if (!found) return std::nullopt;
    return api;
}

}  // namespace

const OpenSslApi* OpenSsl() {
    // A function-local static is initialized once even with concurrent callers, so OpenOpenSsl
    // runs once.
    static const std::optional<OpenSslApi> api = OpenOpenSsl();
    return api ? &*api : nullptr;
}

}  // namespace dq::web
