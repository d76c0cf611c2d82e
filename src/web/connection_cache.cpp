#include "web/connection_cache.h"

#include <array>
#include <memory>
#include <mutex>

#include "web/curl_api.h"

namespace dq::web {
namespace {

// Idle connections one thread keeps at most: a handful per host (the short links of one
// extraction use up to six) for the few hosts of a click. The oldest idle one is closed to make
// room.
constexpr long kKeptConnections = 16;

struct CurlMultiCleanup {
    void operator()(CURLM* multi) const { Curl()->multi_cleanup(multi); }
};
using CurlMulti = std::unique_ptr<CURLM, CurlMultiCleanup>;

CurlMulti NewMulti() {
    const CurlApi* curl = Curl();
    if (curl == nullptr) return nullptr;
    CurlMulti multi(curl->multi_init());
    if (multi) curl->multi_setopt(multi.get(), CURLMOPT_MAXCONNECTS, kKeptConnections);
    return multi;
}

CurlMulti& ThreadMulti() {
    thread_local CurlMulti multi = NewMulti();
    return multi;
}

// One lock per kind of shared data, as libcurl asks.
std::array<std::mutex, CURL_LOCK_DATA_LAST> sessionLocks;

void LockSessions(CURL*, curl_lock_data data, curl_lock_access, void*) { sessionLocks[data].lock(); }
void UnlockSessions(CURL*, curl_lock_data data, void*) { sessionLocks[data].unlock(); }

// Kept for the life of the process: easy handles of every thread point at it.
CURLSH* NewShare() {
    const CurlApi* curl = Curl();
    if (curl == nullptr) return nullptr;
    CURLSH* share = curl->share_init();
    if (share == nullptr) return nullptr;
    curl->share_setopt(share, CURLSHOPT_LOCKFUNC, LockSessions);
    curl->share_setopt(share, CURLSHOPT_UNLOCKFUNC, UnlockSessions);
    curl->share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl->share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    return share;
}

}  // namespace

CURLM* ThreadTransfers() {
    CurlMulti& multi = ThreadMulti();
    if (!multi) multi = NewMulti();
    return multi.get();
}

CURLSH* SharedSessions() {
    static CURLSH* const share = NewShare();
    return share;
}

namespace testing {

void CloseKeptConnections() { ThreadMulti().reset(); }

}  // namespace testing
}  // namespace dq::web
