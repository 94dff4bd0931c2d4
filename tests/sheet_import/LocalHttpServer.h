#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sheetimporttest {

// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port, answering fixed bodies by request target.
// One request per connection; a target without an answer gets 404.
class LocalHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string contentType = "text/tab-separated-values";
        std::string body;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool Started() const { return _listenFd >= 0; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }
    void SetAnswer(const std::string& target, Answer answer);
    // The request targets received so far, in order.
    std::vector<std::string> Requests() const;

private:
    void Serve();
    void Respond(int client);

    int _listenFd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    std::map<std::string, Answer> _answers;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace sheetimporttest
