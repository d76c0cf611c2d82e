// A loopback port on which nothing listens, for requests that must fail at once without
// leaving the machine. Needs no server (and so no TLS library) of its own.
#pragma once

namespace dq::testing {

// A connection to 127.0.0.1 on this port is refused.
int ClosedLoopbackPort();

}  // namespace dq::testing
