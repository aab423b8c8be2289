/*
 * Forks up to `jobs` workers, sends each one task number at a time over its own socket pair, and
 * hands on the answers in task order, however they arrive. A worker stays in Serve until its
 * socket is shut, while the parent fills up the workers, waits for one, stores its answer, and
 * gives it more or drops it. A death shows as a closed socket, and so as a missing answer.
 */
#include "playtest/runs/Workers.h"

#include "engine/base/FatalError.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <list>
#include <map>
#include <vector>

namespace orlivane {

namespace {

/// It must never return or unwind into the code of the process that it is a copy of.
[[noreturn]] void Serve(int socket, const Work& work) noexcept {
    const itimerval patience{.it_value = {.tv_sec = work.patience}};
    for (std::size_t task = 0; recv(socket, &task, sizeof task, 0) == sizeof task;) {
        // Set anew for each task. It counts only this process's own time in user mode, so waiting
        // in recv uses up none of it.
        setitimer(ITIMER_VIRTUAL, &patience, nullptr);
        const std::string answer = work.answer(task);
        send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
    work.finish();
    _exit(0);
}

/// One process, at work on one task.
class Worker {
public:
    Worker(const Work& work, std::size_t task) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0 || (mProcess = fork()) < 0)
            throw FatalError("a worker can't be started: {}", std::strerror(errno));
        const bool isCopy = mProcess == 0;
        mSocket = ends[isCopy];
        // The parent must let go of the worker's end, or the socket would stay open after the
        // worker died and poll would not tell of it.
        close(ends[!isCopy]);
        if (isCopy)
            Serve(mSocket, work);
        Give(task);
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    ~Worker() {
        // Closing would not do, since the workers that came later hold this end too.
        shutdown(mSocket, SHUT_RDWR);
        close(mSocket);
        waitpid(mProcess, nullptr, 0);
    }

    int Socket() const { return mSocket; }
    std::size_t Task() const { return mTask; }

    void Give(std::size_t task) {
        mTask = task;
        send(mSocket, &task, sizeof task, MSG_NOSIGNAL);
    }

    std::optional<std::string> Answer() const {
        char bytes[Work::kLongestAnswer];
        // A packet socket keeps messages apart, so one recv takes one answer. Zero or less means
        // that the worker is gone.
        const ssize_t size = recv(mSocket, bytes, sizeof bytes, 0);
        return size > 0 ? std::optional(std::string(bytes, size)) : std::nullopt;
    }

private:
    pid_t mProcess = 0;
    int mSocket = 0;
    std::size_t mTask = 0;
};

/// Waits for one that has answered or died.
std::list<Worker>::iterator NextDone(std::list<Worker>& workers) {
    std::vector<pollfd> sockets;
    for (const Worker& worker : workers)
        sockets.push_back({worker.Socket(), POLLIN});
    while (poll(sockets.data(), sockets.size(), -1) < 0)
        if (errno != EINTR)
            throw FatalError("the workers can't be heard: {}", std::strerror(errno));
    auto worker = workers.begin();
    // The sockets stand in the order of the workers, so both are walked in step. A closed socket
    // sets revents too.
    for (auto socket = sockets.begin(); socket->revents == 0; ++socket)
        ++worker;
    return worker;
}

} // namespace

void RunInWorkers(std::size_t tasks, int jobs, const Work& work) {
    std::list<Worker> workers;
    std::map<std::size_t, std::optional<std::string>> answers;
    for (std::size_t given = 0, taken = 0; taken < tasks;) {
        while (given < tasks && std::ssize(workers) < std::max(jobs, 1))
            workers.emplace_back(work, given++);

        const auto worker = NextDone(workers);
        // A dead worker is dropped, and the loop above forks another if tasks are left. A live one
        // with nothing more to do is dropped too, which lets it finish.
        const bool isAlive = (answers[worker->Task()] = worker->Answer()).has_value();
        if (isAlive && given < tasks)
            worker->Give(given++);
        else
            workers.erase(worker);

        // If task 1 is done before task 0, its answer waits in the map, and both are taken once 0
        // is in.
        for (; answers.contains(taken); ++taken)
            work.take(taken, answers.extract(taken).mapped());
    }
}

} // namespace orlivane
