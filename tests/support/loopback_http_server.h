#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP/1.0 server on 127.0.0.1 and an ephemeral port, for the download tests.
// Serves canned responses by request path (without the query); anything else is a 404.
// One request per connection; the connection closes after the reply. A route marked
// `silent` reads the request and never answers (the connection stays open until the
// server goes), like a server that hangs.
class LoopbackHttpServer {
  public:
    struct Response {
        int status = 200;
        std::string body;
        std::string extraHeaders;  // full lines, each ending in "\r\n"
        bool silent = false;
    };

    LoopbackHttpServer() {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (_listener < 0 || bind(_listener, Address(address), sizeof(address)) != 0 ||
            listen(_listener, 8) != 0 ||
            getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("loopback server could not listen");
        }
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }

    ~LoopbackHttpServer() {
        _stopping = true;
        _thread.join();
        for (const int client : _held) {
            close(client);
        }
        close(_listener);
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void Route(const std::string& path, Response response) {
        std::lock_guard lock(_mutex);
        _routes[path] = std::move(response);
    }

    std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(_port); }

    // Request targets (path and query) in arrival order.
    std::vector<std::string> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }

    // A port on which nothing listens (bound, then released).
    static int ClosedPort() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        bind(probe, Address(address), sizeof(address));
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }

  private:
    static sockaddr* Address(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    void Serve() {
        while (!_stopping) {
            pollfd waiting{_listener, POLLIN, 0};
            if (poll(&waiting, 1, 50) <= 0) {
                continue;
            }
            const int client = accept(_listener, nullptr, nullptr);
            if (client >= 0 && !Answer(client)) {
                close(client);
            }
        }
    }

    // True when the connection is held open unanswered.
    bool Answer(int client) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
            if (got <= 0) {
                return false;
            }
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const auto targetStart = request.find(' ') + 1;
        const std::string target =
            request.substr(targetStart, request.find(' ', targetStart) - targetStart);
        const std::string path = target.substr(0, target.find('?'));
        Response response{404, "<html>Not Found</html>", ""};
        {
            std::lock_guard lock(_mutex);
            _requests.push_back(target);
            if (const auto route = _routes.find(path); route != _routes.end()) {
                response = route->second;
            }
        }
        if (response.silent) {
            _held.push_back(client);
            return true;
        }
        const std::string reply = "HTTP/1.0 " + std::to_string(response.status) +
                                  " Canned\r\nContent-Type: text/tab-separated-values\r\n"
                                  "Content-Length: " +
                                  std::to_string(response.body.size()) + "\r\n" +
                                  response.extraHeaders + "\r\n" + response.body;
        for (std::size_t sent = 0; sent < reply.size();) {
            const ssize_t put =
                send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (put <= 0) {
                return false;
            }
            sent += static_cast<std::size_t>(put);
        }
        return false;
    }

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::map<std::string, Response> _routes;
    std::vector<std::string> _requests;
    std::vector<int> _held;  // silent routes' connections; the server thread's only
    std::thread _thread;
};
