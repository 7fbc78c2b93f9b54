/*
 * Picks the directory for the game's files from the override, the environment or the home
 * directory, and tries to create it with any missing parents.
 */
#include "engine/store/data_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, which std::string cannot take; callers see unset
    // and empty alike.
    return value ? value : "";
}

// Tries HOME, then the user database, then settles for the working directory.
std::string HomeDirectory() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

fs::path Choose(const std::string& overrideDir) {
    if (!overrideDir.empty()) return overrideDir;
    if (std::string dir = Env("TARNWICK_DATA_DIR"); !dir.empty()) return dir;
    // Relative values are invalid for this variable and are ignored.
    if (fs::path xdg = Env("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "tarnwick";
    return fs::path(HomeDirectory()) / ".local" / "share" / "tarnwick";
}
}  // namespace

std::string ResolveDataDirectory(const std::string& overrideDir) {
    const fs::path dir = Choose(overrideDir);
    std::error_code ec;
    // With an error_code, failures are reported instead of thrown; an existing directory is not an
    // error.
    fs::create_directories(dir, ec);
    if (ec)
        Log::Format(LogLevel::Error, "Data directory: cannot create %s (%s)", dir.c_str(),
                    ec.message().c_str());
    return dir.string();
}

}  // namespace eng
