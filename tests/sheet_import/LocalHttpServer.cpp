/*
 * Runs a small HTTP server on one background thread so that tests can fetch fixed answers. The
 * constructor opens the socket and starts Serve(), which accepts one connection at a time and
 * passes it to Respond(). The test thread and the server thread share the answers and the request
 * list under _mutex, and the destructor stops and joins the thread.
 */
#include "tests/sheet_import/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace sheetimporttest {

namespace {
const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// send may take part of the text, so the loop goes on from what was sent. MSG_NOSIGNAL turns a
// closed connection into an error return instead of a SIGPIPE that would end the test.
void SendAll(int fd, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}
}  // namespace

LocalHttpServer::LocalHttpServer() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return;
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // A failure here leaves _listenFd at -1, so Started() reports false. Port 0 lets the system
    // pick a free port, and getsockname reads back which.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return;
    }
    _listenFd = fd;
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    _stop = true;
    // Joined before the socket is closed, as Serve() still polls it; the 50 ms timeout there is
    // what lets it notice _stop.
    if (_thread.joinable()) _thread.join();
    if (_listenFd >= 0) close(_listenFd);
}

void LocalHttpServer::SetAnswer(const std::string& target, Answer answer) {
    std::lock_guard lock(_mutex);
    _answers[target] = std::move(answer);
}

std::vector<std::string> LocalHttpServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void LocalHttpServer::Serve() {
    while (!_stop) {
        pollfd waiting{_listenFd, POLLIN, 0};
        if (poll(&waiting, 1, 50) <= 0) continue;
        int client = accept(_listenFd, nullptr, nullptr);
        if (client < 0) continue;
        Respond(client);
        close(client);
    }
}

void LocalHttpServer::Respond(int client) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd readable{client, POLLIN, 0};
        // A client silent for 2 seconds is dropped without an answer or an entry in the request
        // list.
        if (poll(&readable, 1, 2000) <= 0) return;
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET /target HTTP/1.1"
    size_t first = request.find(' ');
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, giving "/a"; without two spaces the target
    // is empty.
    size_t second = first == std::string::npos ? first : request.find(' ', first + 1);
    std::string target = second == std::string::npos ? "" : request.substr(first + 1, second - first - 1);

    Answer answer{404, "text/html", "<html><body>Not Found</body></html>"};
    {
        std::lock_guard lock(_mutex);
        _requests.push_back(target);
        if (auto found = _answers.find(target); found != _answers.end()) answer = found->second;
    }
    SendAll(client, "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
                        "\r\nContent-Type: " + answer.contentType + "\r\nContent-Length: " +
                        std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body);
}

}  // namespace sheetimporttest
