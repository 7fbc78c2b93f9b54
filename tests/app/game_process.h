#pragma once
// Runs the game executable as a child process and collects what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tarnwick_test {

struct GameRun {
    int status = -1;
    std::string output;  // stdout and stderr
};

inline GameRun RunGame(const std::string& args, const std::string& env = "") {
    const std::string command = env + " " + TARNWICK_BINARY + " " + args + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace tarnwick_test
