/*
 * Runs an HTTP server on a thread of its own, records each POST and answers it from a table keyed
 * by path. Serve runs on the server's threads and the public methods on the test's, so the
 * answers, the requests and the held flag are shared under one mutex.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

namespace orlivane {

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Noted before the wait, so a test can see a request that is still held.
        requests.push_back(
            {request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
        // The library's own notes, which were never on the wire.
        std::erase_if(requests.back().headers, [](const auto& header) {
            return header.first.starts_with("REMOTE_") || header.first.starts_with("LOCAL_");
        });
        // Waiting gives up the mutex, so Requests and Answer still work meanwhile. The answer is
        // looked up afterwards, so one set during the hold is the one sent.
        released.wait(lock, [this] { return !held; });

        const auto answer = answers.find(request.path);
        response.status = 404;
        if (answer != answers.end())
            std::tie(response.body, response.status) = answer->second;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    std::map<std::string, std::pair<std::string, int>> answers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : mState(std::make_unique<State>()) {
    httplib::Server& server = mState->server;
    server.set_keep_alive_max_count(1); // an idle connection would hold up the stop
    server.Post(".*", [this](const auto& request, auto& response) { mState->Serve(request, response); });
    // Bound before the thread starts, so the port is known to BaseAddress from the beginning.
    mState->port = server.bind_to_any_port("127.0.0.1");
    mState->thread = std::thread([&server] { server.listen_after_bind(); });
    // Returns only once the server is running, so a test can send at once.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A request still held would keep its thread waiting, and the join below would never return.
    Hold(false);
    mState->server.stop();
    mState->thread.join();
}

std::string LoopbackServer::BaseAddress() const {
    return "http://127.0.0.1:" + std::to_string(mState->port) + "/request/";
}

void LoopbackServer::Answer(const std::string& command, std::string body, int status) {
    const std::lock_guard lock(mState->mutex);
    mState->answers["/request/" + command] = {std::move(body), status};
}

void LoopbackServer::Hold(bool held) {
    const std::lock_guard lock(mState->mutex);
    mState->held = held;
    mState->released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(mState->mutex);
    return mState->requests;
}

} // namespace orlivane
