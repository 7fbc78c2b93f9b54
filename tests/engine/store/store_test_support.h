#pragma once
// Temporary directories and file helpers shared by the store tests.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace storetest {

namespace fs = std::filesystem;

// A fresh directory removed with everything in it when the test ends.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "tarnwick-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        m_Path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // Tests take permissions away; give them back so everything can be removed.
        for (auto it = fs::recursive_directory_iterator(m_Path, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            chmod(it->path().c_str(), 0700);
        fs::remove_all(m_Path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& Path() const { return m_Path; }
    std::string File(const std::string& name) const { return (m_Path / name).string(); }

private:
    fs::path m_Path;
};

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Failures found in a child process, which cannot use gtest's assertions.
struct ChildChecks {
    std::string failures;
    void Check(bool ok, const std::string& what) {
        if (!ok) failures += what + "\n";
    }
};

// Runs `body` in a child process as an unprivileged user (when the tests run
// as root, for whom file permissions do not apply) and returns its failures;
// empty when every check passed.
inline std::string RunAsUnprivilegedChild(const std::function<void(ChildChecks&)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(fds[0]);
        ChildChecks checks;
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            checks.Check(false, "setuid failed");
        if (checks.failures.empty()) body(checks);
        const std::string& out = checks.failures;
        if (write(fds[1], out.data(), out.size()) != static_cast<ssize_t>(out.size())) _exit(3);
        _exit(0);  // no gtest or leak-check teardown in the child
    }
    close(fds[1]);
    std::string out;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        out += "the child died (status " + std::to_string(status) + ")";
    return out;
}

// Lets any user into the directory and write there (the unprivileged child uses it).
inline void OpenToEveryone(const fs::path& dir) {
    chmod(dir.c_str(), 0777);
}

}  // namespace storetest
