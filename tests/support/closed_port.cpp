/*
 * Finds a loopback TCP port that nothing listens on by binding a socket to an ephemeral port,
 * reading that port back and closing the socket again.
 */
#include "support/closed_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace dq::testing {

int ClosedLoopbackPort() {
    // Bind an ephemeral port, note it and close it again: nothing listens there afterwards.
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) throw std::runtime_error("ClosedLoopbackPort: socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The address keeps port 0 from value-initialisation, so bind lets the kernel choose a port;
    // getsockname then writes the chosen port back into the same address.
    const bool ok = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    ::close(probe);
    if (!ok) throw std::runtime_error("ClosedLoopbackPort: bind failed");
    // sin_port is in network byte order, hence ntohs.
    return ntohs(address.sin_port);
}

}  // namespace dq::testing
