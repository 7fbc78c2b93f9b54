/*
 * Runs ResolveDataDirectory against the places a data directory can come from, in order: the
 * option, TARNWICK_DATA_DIR, XDG_DATA_HOME, HOME. The cases set the environment through ScopedEnv
 * and work below a temporary root, so the variables are put back afterwards. The last test puts a
 * file in the way and expects a log entry while the path is still returned.
 */
#include "engine/store/data_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "tests/engine/store/store_test_support.h"

namespace {

namespace fs = std::filesystem;
using storetest::TempDir;

// Sets or clears an environment variable and restores it when the test ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : m_Name(name) {
        // Copied into a string because the pointer from getenv may go stale once setenv changes
        // the variable.
        if (const char* old = getenv(name)) m_Old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_Old)
            setenv(m_Name, m_Old->c_str(), 1);
        else
            unsetenv(m_Name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Held as a bare pointer, so the name must outlive this object; the tests pass string
    // literals.
    const char* m_Name;
    std::optional<std::string> m_Old;
};

TEST(DataDirectory, FirstSetSourceWinsAndTheDirectoryIsCreated) {
    TempDir root;
    const std::string base = root.Path().string();
    struct Case {
        const char* name;
        std::string option;
        std::optional<std::string> dataDir, xdg, home;
        std::string expected;
    };
    const Case cases[] = {
        {"option first", base + "/opt", base + "/env", base + "/xdg", base + "/home", base + "/opt"},
        {"then TARNWICK_DATA_DIR", "", base + "/env", base + "/xdg", base + "/home", base + "/env"},
        {"empty variable is unset", "", "", base + "/xdg", base + "/home", base + "/xdg/tarnwick"},
        {"then XDG_DATA_HOME", "", std::nullopt, base + "/xdg", base + "/home", base + "/xdg/tarnwick"},
        {"relative XDG_DATA_HOME is ignored", "", std::nullopt, "relative/xdg", base + "/home",
         base + "/home/.local/share/tarnwick"},
        {"then HOME", "", std::nullopt, std::nullopt, base + "/home", base + "/home/.local/share/tarnwick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // nullopt removes the variable while "" sets it to empty; both must lead on to the next
        // source. The guards end with each iteration, so no case sees the values of the one
        // before.
        ScopedEnv dataDir("TARNWICK_DATA_DIR", c.dataDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        const std::string dir = eng::ResolveDataDirectory(c.option);
        EXPECT_EQ(dir, c.expected);
        EXPECT_TRUE(fs::is_directory(dir));
    }
}

TEST(DataDirectory, DirectoryThatCannotBeCreatedIsLoggedAndStillReturned) {
    TempDir root;
    // A regular file as the parent makes creation fail even for root, which a permission change
    // would not.
    storetest::WriteBytes(root.Path() / "file", "x");
    const std::string wanted = root.File("file/tarnwick");
    eng::ScopedLogCapture log;
    EXPECT_EQ(eng::ResolveDataDirectory(wanted), wanted);
    EXPECT_TRUE(log.sink.Contains("cannot create " + wanted));
}

}  // namespace
