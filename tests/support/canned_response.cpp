/*
 * Builds the answers that the loopback test server sends, and turns an answer into HTTP/1.1 bytes.
 * Each factory function starts from the default 200 OK answer and sets only the fields its
 * delivery mode needs. SerializeResponse writes the status line and the given header lines in
 * order. It adds Content-Length and Connection: close only when no line already names them, so a
 * test can send deliberately wrong values.
 */
#include "support/canned_response.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace dq::testing {
namespace {

// Compares names without regard to case, and only when a colon follows the name right away, so a
// header whose name merely starts with it does not count.
bool HasHeader(const std::vector<std::string>& lines, std::string_view name) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        if (line.size() <= name.size() || line[name.size()] != ':') return false;
        return std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) ==
                   std::tolower(static_cast<unsigned char>(b));
        });
    });
}

// Any other status, 302 included, gets the reason Found.
std::string RedirectReason(int status) {
    switch (status) {
        case 301: return "Moved Permanently";
        case 303: return "See Other";
        case 307: return "Temporary Redirect";
        case 308: return "Permanent Redirect";
        default: return "Found";
    }
}

}  // namespace

CannedResponse CannedResponse::Ok(std::string body, std::string contentType) {
    CannedResponse response;
    // An empty content type leaves out the Content-Type line.
    if (!contentType.empty()) response.headers.push_back("Content-Type: " + contentType);
    response.body = std::move(body);
    return response;
}

CannedResponse CannedResponse::Redirect(int status, std::string location) {
    CannedResponse response;
    response.status = status;
    response.reason = RedirectReason(status);
    response.headers.push_back("Location: " + location);
    response.body = "moved";
    return response;
}

CannedResponse CannedResponse::Verbatim(std::string bytes) {
    CannedResponse response;
    // For Raw delivery only raw is sent; the other fields keep their defaults.
    response.delivery = Delivery::Raw;
    response.raw = std::move(bytes);
    return response;
}

CannedResponse CannedResponse::Trickle(std::string body, std::chrono::milliseconds interval) {
    // Built on Ok so that the head is a normal 200 whose Content-Length covers the whole body.
    CannedResponse response = Ok(std::move(body), "text/plain");
    response.delivery = Delivery::Trickle;
    response.trickleInterval = interval;
    return response;
}

CannedResponse CannedResponse::KeptOpen(CannedResponse response) {
    // keepConnection stops SerializeResponse from adding Connection: close.
    response.keepConnection = true;
    return response;
}

CannedResponse CannedResponse::Silence() {
    CannedResponse response;
    response.delivery = Delivery::NeverAnswer;
    return response;
}

std::string SerializeResponse(const CannedResponse& response, bool headOnly) {
    std::string bytes = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n";
    for (const std::string& line : response.headers) bytes += line + "\r\n";
    if (!HasHeader(response.headers, "Content-Length"))
        bytes += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    if (!response.keepConnection && !HasHeader(response.headers, "Connection"))
        bytes += "Connection: close\r\n";
    bytes += "\r\n";
    if (!headOnly) bytes += response.body;
    return bytes;
}

}  // namespace dq::testing
