// What the program keeps between its requests: open connections, TLS sessions and DNS answers,
// so that the next request to a host skips the TCP and TLS handshakes (a round trip or two
// each) the last one already paid.
//
// Every transfer of a thread goes through that thread's multi handle; its connection cache
// keeps a connection open after its transfer, for the next request to the same host, whether
// the page fetch or the request engine makes it. libcurl lets a connection cache serve one
// thread only, so each thread that makes requests (the window's, each worker of the health
// check) has its own, closed when the thread ends. TLS sessions and DNS answers are kept once
// for the whole process, in a share handle with one lock per kind of data.
#pragma once

#include <curl/curl.h>

namespace dq::web {

// The calling thread's multi handle, made at its first use; null when libcurl cannot be opened
// or cannot make one.
CURLM* ThreadTransfers();

// The process's share handle of TLS sessions and DNS answers, made at its first use; null when
// libcurl cannot be opened or cannot make one. Safe to use from several threads.
CURLSH* SharedSessions();

namespace testing {

// Closes the connections the calling thread keeps, so that its next request connects afresh
// (a benchmark's cold click).
void CloseKeptConnections();

}  // namespace testing
}  // namespace dq::web
