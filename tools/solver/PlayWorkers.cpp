/*
 * Plays levels in forked worker processes, each joined to the parent by a pipe in each direction.
 * A child stays in serve, passing one request at a time to playInSession, while play in the parent
 * sends a request and waits for its answer. Both sides use Message, whose fields carry no tags, so
 * puts and gets must agree in order and type. playAll spreads requests over the workers with one
 * thread for each, and the destructor ends the workers by closing their pipes.
 */
#include "tools/solver/PlayWorkers.h"

#include "tools/solver/SessionPlay.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>

namespace {

/// Longest script or message passed either way, in bytes: far more than any play needs.
constexpr uint32_t kLongestText = 1u << 20;

/// A message being written or read: numbers and texts one after another.
class Message final {
public:
    // Copies raw bytes, so T must be trivially copyable; both ends share one layout because the
    // worker is a fork of the parent.
    template <class T> void put(T value)
    {
        const auto* bytes = reinterpret_cast<const char*>(&value);
        data_.append(bytes, sizeof value);
    }
    void putText(const std::string& text)
    {
        // The length goes first, so "ab" takes 4 + 2 = 6 bytes and may hold any characters.
        put(uint32_t(text.size()));
        data_ += text;
    }
    void putTimes(const std::vector<double>& times)
    {
        put(uint32_t(times.size()));
        for (double t : times) put(t);
    }
    template <class T> bool get(T& value)
    {
        // read_ never passes the end of data_, so the subtraction cannot wrap round.
        if (data_.size() - read_ < sizeof value) return false;
        std::memcpy(&value, data_.data() + read_, sizeof value);
        read_ += sizeof value;
        return true;
    }
    bool getText(std::string& text)
    {
        uint32_t size = 0;
        if (!get(size) || data_.size() - read_ < size) return false;
        text.assign(data_, read_, size);
        read_ += size;
        return true;
    }
    bool getTimes(std::vector<double>& times)
    {
        uint32_t count = 0;
        // Checked before the resize, so a garbled count cannot ask for more than 1,048,576
        // doubles, or 8 MiB.
        if (!get(count) || count > kLongestText) return false;
        times.resize(count);
        for (double& t : times)
            if (!get(t)) return false;
        return true;
    }

    /// Sends the message, its length first.
    bool send(int fd) const
    {
        const uint32_t size = uint32_t(data_.size());
        return writeAll(fd, &size, sizeof size) && writeAll(fd, data_.data(), data_.size());
    }
    /// Waits for a whole message; false at the end of the pipe.
    bool receive(int fd)
    {
        uint32_t size = 0;
        if (!readAll(fd, &size, sizeof size) || size > kLongestText) return false;
        // Replaces the old content and rewinds, which lets serve use one Message for request after
        // request.
        data_.assign(size, '\0');
        read_ = 0;
        return readAll(fd, data_.data(), size);
    }

private:
    static bool writeAll(int fd, const void* bytes, size_t size)
    {
        const char* at = static_cast<const char*>(bytes);
        while (size > 0) {
            // A pipe may take or give only part of a long message at once, hence the loops here
            // and in readAll.
            const ssize_t done = write(fd, at, size);
            if (done <= 0) return false;
            at += done;
            size -= size_t(done);
        }
        return true;
    }
    static bool readAll(int fd, void* bytes, size_t size)
    {
        char* at = static_cast<char*>(bytes);
        while (size > 0) {
            const ssize_t done = read(fd, at, size);
            // 0 means that the other side has closed its end, which is how a worker learns that it
            // should stop.
            if (done <= 0) return false;
            at += done;
            size -= size_t(done);
        }
        return true;
    }

    std::string data_;
    size_t read_ = 0;
};

/// A worker's whole life: one play a request, until the parent closes its pipe.
[[noreturn]] void serve(int requests, int results)
{
    for (Message request; request.receive(requests);) {
        PlayRequest play;
        int32_t box = 0, stage = 0;
        int64_t frameLimit = 0;
        // The order is that of the puts in PlayWorkers::play. Only these five fields cross the
        // pipe; the others, such as hz, runToEnd and keepTrace, have their PlayRequest defaults
        // here.
        if (!request.get(box) || !request.get(stage) || !request.get(play.seed) || !request.get(frameLimit)
            || !request.getText(play.script))
            break;
        play.box = box;
        play.stage = stage;
        play.frameLimit = long(frameLimit);
        std::string error;
        const PlayResult result = playInSession(play, &error);
        Message answer;
        // exitCode and trace are not sent, so they keep their defaults in the parent's result.
        answer.put(int32_t(result.end));
        answer.put(int32_t(result.coversPlaced));
        answer.put(result.rainTime);
        answer.put(result.winTime);
        answer.put(result.endTime);
        answer.putTimes(result.eggsHit);
        answer.putTimes(result.eggsFallen);
        answer.putText(error);
        if (!answer.send(results)) break;
    }
    // _exit skips the exit handlers and stdio buffers copied from the parent, which would
    // otherwise run or be written twice.
    _exit(0);
}

} // namespace

// When a pipe or fork fails, the workers made so far are kept and no more are tried. SIGPIPE stays
// ignored for the whole process afterwards.
PlayWorkers::PlayWorkers(int count)
{
    // A worker that has died must not take the parent with it when a request is written to it.
    signal(SIGPIPE, SIG_IGN);
    for (int i = 0; i < count; ++i) {
        int toWorker[2], fromWorker[2];
        if (pipe(toWorker) != 0) break;
        if (pipe(fromWorker) != 0) {
            close(toWorker[0]);
            close(toWorker[1]);
            break;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            // The worker keeps only its own two ends: the parent's closing of another worker's
            // pipe must end that worker.
            for (const Worker& other : workers_) {
                close(other.toWorker);
                close(other.fromWorker);
            }
            // If the worker kept this write end of its own request pipe, it would never see that
            // pipe close.
            close(toWorker[1]);
            close(fromWorker[0]);
            // serve does not return, so the child never runs the parent's code below.
            serve(toWorker[0], fromWorker[1]);
        }
        close(toWorker[0]);
        // With this write end closed in the parent, a worker's death ends the result pipe and play
        // fails instead of waiting for ever.
        close(fromWorker[1]);
        if (pid < 0) {
            close(toWorker[1]);
            close(fromWorker[0]);
            break;
        }
        workers_.push_back(Worker{pid, toWorker[1], fromWorker[0]});
    }
}

PlayWorkers::~PlayWorkers()
{
    for (Worker& worker : workers_) {
        if (worker.toWorker >= 0) close(worker.toWorker);
        if (worker.fromWorker >= 0) close(worker.fromWorker);
    }
    // Waiting starts only after the pipes are closed, since a worker leaves its loop when its
    // request pipe ends. One given up by play has its pipes at -1 but is still collected here.
    for (Worker& worker : workers_) {
        int status = 0;
        waitpid(worker.pid, &status, 0);
    }
}

// Two threads must not use the same index at once, as their messages would mix on the same pipes.
PlayResult PlayWorkers::play(int index, const PlayRequest& request, std::string* error)
{
    PlayResult failed;
    if (index < 0 || index >= count()) return failed;
    Worker& worker = workers_[size_t(index)];
    if (worker.toWorker < 0) return failed;
    Message message;
    message.put(int32_t(request.box));
    message.put(int32_t(request.stage));
    message.put(request.seed);
    message.put(int64_t(request.frameLimit));
    message.putText(request.script);
    Message answer;
    PlayResult result;
    int32_t end = 0, covers = 0;
    std::string reason;
    // The request is sent first, then the fields are read in the order serve put them, and the
    // first failure ends the chain. `result` may then be half filled, so `failed` is returned in
    // its place.
    if (!message.send(worker.toWorker) || !answer.receive(worker.fromWorker) || !answer.get(end)
        || !answer.get(covers) || !answer.get(result.rainTime) || !answer.get(result.winTime)
        || !answer.get(result.endTime) || !answer.getTimes(result.eggsHit) || !answer.getTimes(result.eggsFallen)
        || !answer.getText(reason)) {
        // The worker has died (or sent nonsense): it plays no more.
        close(worker.toWorker);
        close(worker.fromWorker);
        worker.toWorker = worker.fromWorker = -1;
        if (error) *error = "the worker process stopped";
        return failed;
    }
    result.end = PlayResult::End(end);
    result.coversPlaced = covers;
    if (error) *error = reason;
    return result;
}

std::vector<PlayResult> PlayWorkers::playAll(const std::vector<PlayRequest>& requests)
{
    // Each entry starts as Failed, which is what the caller gets for every request when there are
    // no workers.
    std::vector<PlayResult> results(requests.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < count(); ++i) {
        threads.emplace_back([this, i, &requests, &results, &next] {
            // The atomic increment gives each index to one thread, so the entries need no lock and
            // stay in request order, and each thread keeps to its own worker. A quick worker
            // simply draws more requests.
            for (size_t at; (at = next++) < requests.size();) results[at] = play(i, requests[at]);
        });
    }
    // The threads refer to locals of this function, so they must finish before it returns.
    for (std::thread& thread : threads) thread.join();
    return results;
}
