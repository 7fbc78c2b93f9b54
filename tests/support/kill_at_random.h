#pragma once
// Crash tests: a child process writes over and over and reports each finished
// write on a pipe; the parent kills it with SIGKILL at a random moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace testsupport {

// Forks `writeForever(reportFd)` (it must never return), waits for its first
// report, kills it within `maxDelayMicros` after that, and sets `reported` to
// the last number it reported. Fails the test if the child ended by itself.
inline void KillWriterAtRandom(const std::function<void(int reportFd)>& writeForever, int maxDelayMicros,
                               std::mt19937& rng, int& reported) {
    reported = 0;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        writeForever(fds[1]);
        _exit(5);
    }
    close(fds[1]);
    ASSERT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxDelayMicros)(rng)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << WEXITSTATUS(status);
    for (int n; read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) reported = n;
    close(fds[0]);
}

}  // namespace testsupport
