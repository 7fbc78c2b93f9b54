// Random and near-miss input from everywhere a player, a modder or a script
// can reach: lines for the script runner and the console of a running game,
// edits to a copy of the configuration and the input-action files, and rows
// written into a store file. Any abort, uncaught exception or sanitizer report
// fails the test; a line may fail, but only with a message. Seeded, and
// bounded by a number of inputs and a few seconds per part.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/console.h"
#include "engine/automation/script_runner.h"
#include "engine/automation/state_dump.h"
#include "engine/core/log.h"
#include "engine/core/player_notices.h"
#include "engine/core/world.h"
#include "engine/input/input_asset_loader.h"
#include "engine/platform/engine_commands.h"
#include "engine/platform/engine_systems.h"
#include "engine/platform/input_commands.h"
#include "engine/platform/options.h"
#include "engine/platform/ui_commands.h"
#include "engine/store/key_value_store.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui_system.h"
#include "game/core/config/config_loader.h"
#include "game/game_module.h"

namespace Tarnwick {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The suite runs one fixed seed briefly; a longer hunt sets TARNWICK_FUZZ_SEED and
// TARNWICK_FUZZ_SCALE (a factor on every part's inputs and seconds).
unsigned Seed() {
    // A value that is not a number parses as 0, which is a valid seed too.
    const char* seed = std::getenv("TARNWICK_FUZZ_SEED");
    return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 1103u;
}
double Scale() {
    const char* scale = std::getenv("TARNWICK_FUZZ_SCALE");
    // The factor can only lengthen a run: 0.5, or text that atof reads as 0, becomes 1.
    return scale ? std::max(1.0, std::atof(scale)) : 1.0;
}
// The three tests use this seed, plus 1 and plus 2, so each has its own sequence and one number
// repeats them all.
const unsigned kSeed = Seed();

// Stops a part after `inputs` inputs or `seconds`, whichever comes first.
struct Budget {
    // Inside the initialisers the names mean the parameters. With a scale of 10, a budget of 4000
    // inputs and 4 seconds becomes 40000 and 40.
    Budget(int inputs, double seconds)
        : inputs(static_cast<int>(inputs * Scale())), seconds(seconds * Scale()) {}
    int inputs;
    double seconds;
    // Time counts from construction, so a budget is created right before its loop to leave the
    // setup out.
    Clock::time_point start = Clock::now();
    // The loop raises this itself. More only reads it.
    int tried = 0;
    // Checked between inputs, so one slow input can run past the time limit but is never cut off.
    bool More() const {
        return tried < inputs && std::chrono::duration<double>(Clock::now() - start).count() < seconds;
    }
};

// Every random choice comes from one generator, so the inputs depend on the order of the calls. An
// added or removed draw changes everything after it for the same seed.
class Fuzzer {
public:
    explicit Fuzzer(unsigned seed) : m_Rng(seed) {}

    // Both ends are included, and lo must not be above hi.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_Rng); }
    // The draw is 0 to 99, so 35 is true for 35 values in 100, 0 is never true and 100 always is.
    bool Chance(int percent) { return Int(0, 99) < percent; }
    template <class T>
    const T& Pick(const std::vector<T>& list) {
        // The list must not be empty, since the upper end would then be -1. The result refers into
        // the list and lives only as long as it does.
        return list[static_cast<size_t>(Int(0, static_cast<int>(list.size()) - 1))];
    }
    // The length may be 0 and the bytes may include zeros or invalid UTF-8, so users have to pass
    // the size along and not rely on a terminator.
    std::string Bytes(int most) {
        std::string s(static_cast<size_t>(Int(0, most)), '\0');
        for (char& c : s) c = static_cast<char>(Int(0, 255));
        return s;
    }

    // A near miss of `text`: a byte flipped, dropped, doubled, or a hostile token put in.
    std::string Mutate(std::string text, const std::vector<std::string>& tokens) {
        // Empty text has no position to edit. Repeated edits can erase everything, and the next
        // one then starts again from a token.
        if (text.empty()) return Pick(tokens);
        const size_t at = static_cast<size_t>(Int(0, static_cast<int>(text.size()) - 1));
        // Cases 0 to 2 take one value each and the default takes 3 and 4, so a token goes in two
        // times out of five.
        switch (Int(0, 4)) {
            case 0:
                text[at] = static_cast<char>(Int(0, 255));
                break;
            case 1:
                // Removes up to eight bytes. Near the end, erase stops at the end of the text.
                text.erase(at, static_cast<size_t>(Int(1, 8)));
                break;
            case 2:
                // The piece is copied before it goes in, so inserting text into itself works.
                // Position 1 and length 2 turn "Hook" into "Hooook".
                text.insert(at, text.substr(at, static_cast<size_t>(Int(1, 16))));
                break;
            default:
                text.insert(at, Pick(tokens));
                break;
        }
        return text;
    }

private:
    std::mt19937 m_Rng;
};

// Values around the edges of the number types: one past either end of a 32-bit int, 2 to the 32nd,
// more than 64 bits hold, and 1e400, which is too large for a double. The rest are spellings that
// parsers disagree on, such as "+5", "0x10", "nan" and the empty string.
const std::vector<std::string> kNumbers = {
    "0",     "1",     "-1",         "2.5",        "1e38",        "3e38",
    "-3e38", "1e-45", "2147483647", "2147483648", "-2147483649", "99999999999999999999",
    "1e400", "nan",   "inf",        "-inf",       "0x10",        "+5",
    "",      "1e9",   "-0",         "100",        "4294967296"};
// Real names and keywords get a line past the first checks. The others break quoting or are not
// valid UTF-8. The list also supplies the tokens for mutated lines and some of the store keys.
const std::vector<std::string> kWords = {"Plank",
                                         "Barrel",
                                         "Raw Fish",
                                         "Hook",
                                         "SupplyChest",
                                         "Player",
                                         "GameController",
                                         "btnInventory",
                                         "Game",
                                         "left",
                                         "right",
                                         "down",
                                         "up",
                                         "press",
                                         "ahead",
                                         "int",
                                         "float",
                                         "string",
                                         "get",
                                         "set",
                                         "delete",
                                         "on",
                                         "off",
                                         "\xff\xfe",
                                         "caf\xe9",
                                         "\"",
                                         "\"unterminated",
                                         "#",
                                         "health",
                                         "exp",
                                         "oxygen",
                                         "food"};
// Paths in JSON Pointer form, good and bad: an index with a leading zero, one too large for 64
// bits, "-" for the place after the last element, a "~" without its 0 or 1, and one with no
// leading slash.
const std::vector<std::string> kPointers = {"/frame",
                                            "/player/position/1",
                                            "/player/position/99999999999999999999",
                                            "/player/position/01",
                                            "/player/position/-",
                                            "/store",
                                            "/store/k\xff",
                                            "/",
                                            "/~",
                                            "/~2",
                                            "/inventory/cells/0/name",
                                            "/vitals/exp",
                                            "/messages/info/0/text",
                                            "nopointer"};
const std::vector<std::string> kOps = {"==", "!=", "<", "<=", ">", ">=", "~", ""};
// Only names inside the test's own directory: the dump must never land elsewhere.
const std::vector<std::string> kFiles = {"out.json", "fifo", ".", "sub/deep.json", "\xff.json"};

// Builds a line whose arguments suit its verb, so that many lines get beyond the parser, and then
// damages a quarter of them. The list of verbs must not be empty.
std::string RandomLine(Fuzzer& f, const std::vector<std::string>& verbs) {
    const std::vector<std::string> scriptVerbs = {"frames", "seconds", "until", "expect", "state", "echo"};
    std::string line = f.Chance(35) ? f.Pick(scriptVerbs) : f.Pick(verbs);
    if (line == "expect" || line == "until") {
        line += " " + f.Pick(kPointers) + " " + f.Pick(kOps) + " " +
                (f.Chance(50) ? f.Pick(kNumbers) : f.Pick(kWords));
        // Most waits are limited to 0.05, which is three frames of 1/60 s when taken as seconds.
        if (line.starts_with("until"))
            line += " within " + std::string(f.Chance(80) ? "0.05" : f.Pick(kNumbers));
    } else if (line == "state") {
        line += " " + f.Pick(kFiles);
    } else if (line == "frames" || line == "seconds") {
        // Usually a short wait of 0 to 3. The odd numbers include 1e9, which the caller does not
        // sit out because it stops stepping after three frames.
        line += " " + (f.Chance(70) ? std::to_string(f.Int(0, 3)) : f.Pick(kNumbers));
    } else {
        // Between none and five arguments, so both missing and surplus ones occur.
        for (int n = f.Int(0, 5); n > 0; --n)
            line += " " + (f.Chance(50) ? f.Pick(kNumbers) : f.Pick(kWords));
    }
    // The damage falls on the finished line, so the verb can be hit as well as the arguments.
    return f.Chance(25) ? f.Mutate(line, kWords) : line;
}

class HostileInputFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tarnwick-fuzz-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters, so it needs a writable buffer.
        // If it fails, the test body is skipped and TearDown finds an empty path with nothing to
        // remove.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        eng::Log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        std::error_code ec;
        // With an error code, a failed removal does not throw out of the teardown.
        fs::remove_all(dir, ec);
        eng::Log::SetConsoleEnabled(true);
    }
    fs::path dir;
};

TEST_F(HostileInputFuzz, ScriptAndConsoleLinesGetAnAnswer) {
    // Kept so that the process can leave the test's directory before TearDown removes it.
    const fs::path before = fs::current_path();
    fs::current_path(dir);  // relative dump names stay in the test's directory
    fs::create_directories(dir / "sub");
    // Opening a FIFO for writing normally blocks until someone reads from it, so a dump to this
    // name must not wait for a reader.
    mkfifo((dir / "fifo").c_str(), 0600);

    // Declared outside the block below, so the store outlives the world, the console and the
    // systems that work on it.
    auto store = std::move(eng::KeyValueStore::Open((dir / eng::kStoreFileName).string()).store);
    eng::Prefs::Install(store.get());
    int lines = 0;
    {
        eng::World world;
        eng::Console console;
        eng::StateDump dump;
        eng::Options options;
        options.headless = true;
        eng::PlayerNotices notices;
        // The loop does not look at this flag, so a line that asks to quit does not end the run.
        bool quit = false;
        eng::RegisterEngineCommands(console, {world, *store, quit});
        eng::RegisterEngineState(dump, world, *store);
        eng::EngineSystems systems = eng::InstallEngineSystems(world, nullptr);
        eng::RegisterInputCommands(console, *systems.input);
        eng::RegisterUiCommands(console, systems.ui->Events());
        eng::RegisterUiState(dump, world);
        eng::GameContext context{world, console, dump, options, notices};
        const eng::GameModule game = CreateGameModule();
        std::string error;
        ASSERT_TRUE(game.configure(context, error)) << error;
        console.Register("scene", "scene NAME", "", [](const eng::CommandArgs&) {
            return eng::CommandResult::Ok();  // reloading the whole scene per line would eat the budget
        });
        world.LoadScene(game.firstScene);
        world.Tick(1.0 / 60.0);

        std::vector<std::string> verbs;
        // Collected after the engine, input, UI and game commands are registered, so lines are
        // drawn from all of them.
        for (const auto& [name, command] : console.Commands()) verbs.push_back(name);
        Fuzzer f(kSeed);
        eng::ScriptRunner runner(console, dump);
        Budget budget{4000, 4.0};
        for (; budget.More(); ++budget.tried) {
            const std::string line = RandomLine(f, verbs);
            // Half the lines go to the console directly, script verbs included. The other half
            // take the script runner's own parsing and waiting.
            if (f.Chance(50)) {
                console.Execute(line);
            } else {
                runner.LoadText(line + "\n", "fuzz.script");
                // A script line that waits gets a few frames, not its whole wait.
                for (int frame = 0;
                     frame < 3 && runner.Step(1.0 / 60.0) == eng::ScriptRunner::Status::Running; ++frame)
                    world.Tick(1.0 / 60.0);
            }
            // Time moves on now and then, so what the lines started also plays out in the frames.
            if (budget.tried % 8 == 0) world.Tick(1.0 / 60.0);
            // Every state the lines leave must still dump.
            if (budget.tried % 64 == 0) {
                // Holds the message if writing fails. At the normal scale, 4000 lines give at most
                // 63 dumps.
                std::string written;
                EXPECT_TRUE(dump.WriteFile((dir / "check.json").string(), written)) << written;
            }
        }
        lines = budget.tried;
        // Called while the world, the console and the systems still exist. A module may leave it
        // unset.
        if (game.shutdown) game.shutdown();
    }
    // Prefs holds a plain pointer to the store, so it is cleared before the store is destroyed.
    eng::Prefs::Install(nullptr);
    store.reset();
    fs::current_path(before);
    // How many lines fit depends on the speed of the machine, so the count is reported with the
    // seed.
    std::printf("[fuzz] seed %u: %d script and console lines\n", kSeed, lines);
    RecordProperty("lines", lines);
}

// The shipped files with one random edit each, loaded as the game loads them.
TEST_F(HostileInputFuzz, EditedConfigurationIsReportedNotFatal) {
    const fs::path shipped = fs::path(TARNWICK_ASSET_DIR);
    fs::copy(shipped, dir / "assets", fs::copy_options::recursive);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir / "assets"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting makes a seed pick the same files on every
    // run.
    std::sort(files.begin(), files.end());

    // Some tokens are valid JSON of the wrong type or size, while others, such as "}" and NaN,
    // break the syntax.
    const std::vector<std::string> tokens = {"1e400", "-1",       "2000000000", "null",      "[]",
                                             "{}",    "\"\xff\"", ",",          "\"Plank\"", "NaN",
                                             "true",  "\"\"",     "}",          "0.5",       "-2147483649"};
    Fuzzer f(kSeed + 1);
    Budget budget{1500, 3.0};
    for (; budget.More(); ++budget.tried) {
        const fs::path& file = f.Pick(files);
        // The text comes from the shipped tree under the same relative path, so each round starts
        // from unedited contents. Only the copy is ever written to.
        std::ifstream in(shipped / fs::relative(file, dir / "assets"), std::ios::binary);
        std::stringstream original;
        original << in.rdbuf();
        std::string edited = original.str();
        // One to three edits, each made on the result of the one before.
        for (int n = f.Int(1, 3); n > 0; --n) edited = f.Mutate(edited, tokens);
        if (file.parent_path().filename() == "input") {
            // Input actions are parsed from memory, so the file in the copy is not touched.
            eng::ParseInputActionAsset(edited, file.filename().string());
        } else {
            // The temporary stream closes at the end of the statement, so the whole edit is on
            // disk before the load.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << edited;
            // The result is ignored on purpose: a refused configuration is a good answer, and only
            // a crash or an exception fails the test.
            LoadGameConfig(dir / "assets" / "config");
            // Puts the original back so that the next round has a single edited file among good
            // ones.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << original.str();
        }
    }
    std::printf("[fuzz] %d edited configuration files\n", budget.tried);
    RecordProperty("files", budget.tried);
}

// Rows no game writes (any type number, any storage class, bytes that are not
// text) and torn files: the store opens, serves and dumps what it can.
TEST_F(HostileInputFuzz, RandomRowsInTheStoreFileAreSkippedOrRead) {
    const std::string path = (dir / eng::kStoreFileName).string();
    Fuzzer f(kSeed + 2);
    Budget budget{600, 3.0};
    for (; budget.More(); ++budget.tried) {
        {
            // Creates the file and its table in the first round. The block closes the store again
            // before SQLite opens the same file directly.
            auto store = std::move(eng::KeyValueStore::Open(path).store);
            store->SetInt("seed", budget.tried);
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Lets this connection insert values that a CHECK constraint on the table would refuse.
        sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        // If a damaged file makes this fail, the statement stays null. The calls on it then return
        // without inserting, and the round goes on with the file as it is.
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
        for (int rows = f.Int(1, 6); rows > 0; --rows) {
            const std::string key = f.Chance(30) ? f.Pick(kWords) : f.Bytes(12);
            // Bound as a blob with its length, so zero bytes and invalid UTF-8 arrive unchanged.
            // SQLite takes its own copy of the bytes.
            sqlite3_bind_blob(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            // Four in five stay within 0 to 4, and the others range up to a million either side of
            // zero.
            sqlite3_bind_int64(insert, 2, f.Chance(80) ? f.Int(0, 4) : f.Int(-1000000, 1000000));
            const std::string text = f.Bytes(20);
            switch (f.Int(0, 4)) {
                case 0:
                    // A 31-bit value shifted by at most 31 stays below 2 to the 62nd, so it can
                    // leave the 32-bit range without overflowing 64 bits.
                    sqlite3_bind_int64(insert, 3,
                                       static_cast<sqlite3_int64>(f.Int(-2147483647, 2147483647))
                                           << f.Int(0, 31));
                    break;
                case 1:
                    // 1e308 fits a double but not a float, and -0.5 is not a whole number.
                    sqlite3_bind_double(insert, 3, f.Chance(50) ? 1e308 : -0.5);
                    break;
                case 2:
                    sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()),
                                      SQLITE_TRANSIENT);
                    break;
                case 3:
                    sqlite3_bind_blob(insert, 3, text.data(), static_cast<int>(text.size()),
                                      SQLITE_TRANSIENT);
                    break;
                default:
                    sqlite3_bind_null(insert, 3);
                    break;
            }
            // The result is not checked, so a row the table refuses is simply left out.
            sqlite3_step(insert);
            // A statement must be reset before new values can be bound. All three are bound again
            // for each row, so none carries over.
            sqlite3_reset(insert);
        }
        // Must come before the close, which SQLite refuses while a statement is still open.
        sqlite3_finalize(insert);
        sqlite3_close(db);
        if (f.Chance(5)) {
            // A torn or scribbled file now and then.
            std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
            // Offset 0 hits the file header. Past the end of a short file the write makes it
            // longer. The test does not delete the file between rounds, so later rounds open what
            // this one left.
            file.seekp(f.Int(0, 8191));
            const std::string junk = f.Bytes(64);
            file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        }

        // The store is used below without a check, so opening has to yield one even for a damaged
        // file.
        eng::OpenResult opened = eng::KeyValueStore::Open(path);
        eng::StateDump dump;
        eng::World world;
        eng::RegisterEngineState(dump, world, *opened.store);
        std::string error;
        EXPECT_TRUE(dump.WriteFile((dir / "state.json").string(), error)) << error;
        // Reads every key as a string, whatever type its row was stored with.
        for (const std::string& key : opened.store->Keys()) opened.store->GetString(key);
        // Writing has to work after odd rows were read. The key and the value may both be empty.
        opened.store->SetString(f.Bytes(6), f.Bytes(6));
        opened.store->Commit();
    }
    std::printf("[fuzz] %d store files with random rows\n", budget.tried);
    RecordProperty("stores", budget.tried);
}

}  // namespace
}  // namespace Tarnwick
