// A child process that serves while its parent lives: a loopback server or relay of a
// benchmark in a process of its own, so that its work does not count as the client's.
//
//   ForkedChild child([](int fromParent, int toParent) { ... tell the port on toParent, serve
//                                                         until fromParent ends; _exit ... });
//   ... connect to child.port() ...
//
// Make it before the benchmark starts threads of its own: the child is a fork of the caller.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace dq::bench {

class ForkedChild {
public:
    // Runs in the child and never returns: writes the port (an int) on toParent once, then
    // serves until reading fromParent gives end of file (the parent is done).
    using Body = std::function<void(int fromParent, int toParent)>;

    explicit ForkedChild(const Body& body) {
        int toChild[2];
        int toParent[2];
        if (::pipe(toChild) != 0 || ::pipe(toParent) != 0) throw std::runtime_error("pipe failed");
        child_ = ::fork();
        if (child_ < 0) throw std::runtime_error("fork failed");
        if (child_ == 0) {
            ::close(toChild[1]);
            ::close(toParent[0]);
            body(toChild[0], toParent[1]);
            ::_exit(0);
        }
        ::close(toChild[0]);
        ::close(toParent[1]);
        keepAlive_ = toChild[1];
        const bool told = ::read(toParent[0], &port_, sizeof port_) == sizeof port_;
        ::close(toParent[0]);
        if (!told) throw std::runtime_error("the child process did not start");
    }

    ~ForkedChild() {
        ::close(keepAlive_);  // the child sees end of file and leaves
        ::waitpid(child_, nullptr, 0);
    }

    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;

    int port() const { return port_; }

private:
    pid_t child_ = -1;
    int keepAlive_ = -1;
    int port_ = 0;
};

}  // namespace dq::bench
