// A link with latency, in a child process: a TCP relay on 127.0.0.1 that hands every byte on,
// in each direction, a fixed delay after it arrived, in front of a loopback server. Bytes keep
// flowing meanwhile (the delay is a pipe's length, not a pause per read), as on a real line.
//
//   DelayingProxy proxy(server.port(), std::chrono::milliseconds(25));
//   ... connect to proxy.port() ...
//
// Make it before the benchmark starts threads of its own: the child is a fork of the caller.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "forked_child.h"

namespace dq::bench {

class DelayingProxy {
public:
    DelayingProxy(int targetPort, std::chrono::milliseconds delay)
        : child_([=](int fromParent, int toParent) { Serve(targetPort, delay, fromParent, toParent); }) {}

    int port() const { return child_.port(); }

private:
    using Clock = std::chrono::steady_clock;

    // One direction of one connection: what was read, each piece with the moment it is due.
    struct Pipe {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<std::pair<Clock::time_point, std::string>> pieces;
        bool closed = false;
    };

    static void Read(int from, Pipe& pipe, std::chrono::milliseconds delay) {
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(from, buffer, sizeof buffer);
            std::lock_guard lock(pipe.mutex);
            if (got <= 0) {
                pipe.closed = true;
                pipe.changed.notify_all();
                return;
            }
            pipe.pieces.emplace_back(Clock::now() + delay, std::string(buffer, static_cast<std::size_t>(got)));
            pipe.changed.notify_all();
        }
    }

    static void Write(int to, Pipe& pipe) {
        for (;;) {
            std::unique_lock lock(pipe.mutex);
            pipe.changed.wait(lock, [&] { return pipe.closed || !pipe.pieces.empty(); });
            if (pipe.pieces.empty()) {
                ::shutdown(to, SHUT_WR);
                return;
            }
            auto [due, bytes] = std::move(pipe.pieces.front());
            pipe.pieces.pop_front();
            lock.unlock();
            std::this_thread::sleep_until(due);
            for (std::size_t sent = 0; sent < bytes.size();) {
                const ssize_t put = ::write(to, bytes.data() + sent, bytes.size() - sent);
                if (put <= 0) return;
                sent += static_cast<std::size_t>(put);
            }
        }
    }

    static void Relay(int client, int targetPort, std::chrono::milliseconds delay) {
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(targetPort));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(client);
            ::close(server);
            return;
        }
        const int on = 1;
        ::setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        Pipe up;
        Pipe down;
        std::thread upReader(Read, client, std::ref(up), delay);
        std::thread upWriter(Write, server, std::ref(up));
        std::thread downReader(Read, server, std::ref(down), delay);
        std::thread downWriter(Write, client, std::ref(down));
        upReader.join();
        upWriter.join();
        downReader.join();
        downWriter.join();
        ::close(client);
        ::close(server);
    }

    [[noreturn]] static void Serve(int targetPort, std::chrono::milliseconds delay, int fromParent,
                                   int toParent) {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 128) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            ::_exit(1);
        const int port = ntohs(address.sin_port);
        if (::write(toParent, &port, sizeof port) != sizeof port) ::_exit(1);
        ::close(toParent);
        for (;;) {
            pollfd waits[2] = {{listener, POLLIN, 0}, {fromParent, POLLIN, 0}};
            if (::poll(waits, 2, -1) < 0) continue;
            if (waits[1].revents != 0) ::_exit(0);  // the parent is done
            const int client = ::accept(listener, nullptr, nullptr);
            if (client >= 0) std::thread(Relay, client, targetPort, delay).detach();
        }
    }

    ForkedChild child_;
};

}  // namespace dq::bench
