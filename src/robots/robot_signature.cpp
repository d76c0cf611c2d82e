/*
 * Builds the signatures that DingTalk and Feishu robots need from a webhook secret, using OpenSSL
 * for Base64, MD5 and HMAC-SHA256 and curl for percent-encoding. Each helper returns an empty
 * string when its library is not available or the call fails.
 */
#include "robots/robot_signature.h"

#include <cstdio>

#include "web/curl_api.h"
#include "web/openssl_api.h"

namespace dq::robots {
namespace {

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string AsBytes(const unsigned char* data, unsigned length) {
    return {reinterpret_cast<const char*>(data), length};
}

}  // namespace

std::string Base64(std::string_view bytes) {
    const web::OpenSslApi* openSsl = web::OpenSsl();
    if (openSsl == nullptr) return {};
    // Four characters for each started 3-byte group plus the NUL: a 32-byte digest gives 45 bytes,
    // cut to 44 after encoding.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // EVP_EncodeBlock adds a NUL
    const int length = openSsl->EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                                Unsigned(bytes), static_cast<int>(bytes.size()));
    text.resize(length < 0 ? 0 : static_cast<std::size_t>(length));
    return text;
}

std::string Md5Hex(std::string_view bytes) {
    const web::OpenSslApi* openSsl = web::OpenSsl();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (openSsl == nullptr || openSsl->EVP_Digest(bytes.data(), bytes.size(), digest, &length,
                                                  openSsl->EVP_md5(), nullptr) != 1)
        return {};
    std::string hex;
    // Two lowercase hex digits per digest byte, so a 16-byte MD5 digest gives 32 characters.
    for (unsigned i = 0; i < length; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

std::string HmacSha256Base64(std::string_view key, std::string_view message) {
    const web::OpenSslApi* openSsl = web::OpenSsl();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (openSsl == nullptr ||
        openSsl->HMAC(openSsl->EVP_sha256(), key.data(), static_cast<int>(key.size()),
                      Unsigned(message), message.size(), digest, &length) == nullptr)
        return {};
    return Base64(AsBytes(digest, length));
}

// Base64 signatures contain '+', '/' and '=', which would otherwise change meaning inside a query
// string.
std::string PercentEncode(std::string_view text) {
    const web::CurlApi* curl = web::Curl();
    char* escaped = curl != nullptr
                        ? curl->easy_escape(nullptr, text.data(), static_cast<int>(text.size()))
                        : nullptr;
    if (escaped == nullptr) return {};
    std::string encoded(escaped);
    // The escaped text is released with curl's own free, after it has been copied into encoded.
    curl->free(escaped);
    return encoded;
}

std::string DingTalkSignedAddress(const std::string& webhook, const std::string& secret,
                                  std::int64_t milliseconds) {
    const std::string timestamp = std::to_string(milliseconds);
    // The text signed is the timestamp, a line feed and the secret, keyed with the secret itself.
    const std::string sign = HmacSha256Base64(secret, timestamp + "\n" + secret);
    // An address that already has a query gets the parameters after '&', e.g.
    // "...send?access_token=T&timestamp=...&sign=...".
    const char joint = webhook.find('?') == std::string::npos ? '?' : '&';
    return webhook + joint + "timestamp=" + timestamp + "&sign=" + PercentEncode(sign);
}

nlohmann::ordered_json FeishuSigned(const nlohmann::ordered_json& message,
                                    const std::string& secret, std::int64_t seconds) {
    const std::string timestamp = std::to_string(seconds);
    nlohmann::ordered_json signedMessage;
    signedMessage["timestamp"] = timestamp;
    // The key is the timestamp, a line feed and the secret, and the signed message is empty.
    // timestamp and sign are placed first, then the message's own fields are copied after them.
    signedMessage["sign"] = HmacSha256Base64(timestamp + "\n" + secret, "");
    for (const auto& [name, value] : message.items()) signedMessage[name] = value;
    return signedMessage;
}

}  // namespace dq::robots
