#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orlivane {

/// A real HTTP server on a free port of this machine, standing in for the request server.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>/request/"
    std::string BaseAddress() const;
    /// A command with no answer gets a 404.
    void Answer(const std::string& command, std::string body, int status = 200);
    /// While held, requests are noted but not answered.
    void Hold(bool held);
    std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> mState;
};

} // namespace orlivane
