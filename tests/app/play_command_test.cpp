// ./play builds and starts the game; only the game's own output may reach
// standard output, so `./play --help > file` holds the help and nothing else.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

void WriteScript(const fs::path& path, const std::string& body) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
}

// The real play script next to stand-ins for the setup, the build tool and the game.
TEST(PlayCommandTest, BuildLinesGoToStandardErrorAndTheGameKeepsStandardOutput) {
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-play-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(fs::path(TARNWICK_SOURCE_DIR) / "play", dir / "play");
    WriteScript(dir / "scripts/setup", "echo 'setup: installing missing packages'");
    WriteScript(dir / "bin/cmake",
                "echo '[1/2] Building CXX object app/main.cpp.o'; echo 'ninja: no work to do.'");
    WriteScript(dir / "build/release/app/tarnwick", "echo \"game: $*\"");

    const std::string out = (dir / "stdout.txt").string();
    const std::string command = "PATH=" + (dir / "bin").string() + ":$PATH " + (dir / "play").string() +
                                " --help > " + out + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(out);
    const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(printed, "game: --help\n");
    fs::remove_all(dir);
}

}  // namespace
