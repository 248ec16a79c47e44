/*
 * Runs a child process without a shell and gathers its stdout and stderr through one pipe.
 * RunProgram spawns the child, ReadUntilClosed drains the pipe until end of file or the deadline,
 * and waitpid then collects the exit status.
 */
#include "engine/app/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine {
namespace {

constexpr std::size_t MAX_OUTPUT = 64 * 1024;

// Reads the child's output until it closes the pipe or the time is up; false on time up.
bool ReadUntilClosed(int fd, std::chrono::steady_clock::time_point deadline, std::string& out) {
    char buffer[4096];
    while (true) {
        // Worked out again on each pass, so interrupted polls and a steady flow of output cannot
        // extend the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd watched{fd, POLLIN, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            return false;
        }
        if (ready < 0) {
            return true;  // nothing more to read
        }
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return true;
        }
        // Past the cap the bytes are still read and dropped; otherwise the child would block on a
        // full pipe.
        if (out.size() < MAX_OUTPUT) {
            out.append(buffer, std::min<std::size_t>(got, MAX_OUTPUT - out.size()));
        }
    }
}

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
    ProgramResult result;
    if (argv.empty()) {
        result.output = "no program named";
        return result;
    }
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the new program; the copies that dup2 makes lack
    // the flag, so stdout and stderr stay open there.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        result.output = std::string("no pipe: ") + std::strerror(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // Returns the error number itself rather than setting errno, hence strerror(spawned) below.
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go before reading starts, or the pipe would never
    // report end of file.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        result.output = argv[0] + ": " + std::strerror(spawned);
        return result;
    }
    result.started = true;
    const bool closed =
        ReadUntilClosed(pipeFds[0], std::chrono::steady_clock::now() + limit, result.output);
    close(pipeFds[0]);
    if (!closed) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    // Needed after a kill too: without it the dead child would stay behind as a zombie.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = closed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.timedOut = !closed;
    if (!closed) {
        result.output +=
            "\n(stopped: it took longer than " + std::to_string(limit.count()) + " ms)";
    }
    return result;
}

}  // namespace engine
