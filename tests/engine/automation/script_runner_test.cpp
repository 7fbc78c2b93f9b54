// Play scripts: waiting, comparisons against the state dump, and errors that
// name the line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "engine/automation/console.h"
#include "engine/automation/script_runner.h"
#include "engine/automation/state_dump.h"

namespace {

// Drives play scripts through a real console and state dump, and checks both the outcome and the
// error text. The fixture publishes a frame counter and a height as JSON; the rise command changes
// the height, and RunToEnd steps the runner and counts frames, so a script's expect lines read
// back what its own commands and waits did. The tests near the end call the dump's file writing,
// the command splitter and the number parsers directly.
struct ScriptFixture : ::testing::Test {
    eng::Console console;
    eng::StateDump dump;
    // Declared after console and dump: members are built in declaration order, and the runner is
    // given both.
    eng::ScriptRunner runner{console, dump};
    int frame = 0;
    float height = 0.0f;

    ScriptFixture() {
        dump.Add("test", [this](nlohmann::json& root) {
            root["frame"] = frame;
            root["player"]["position"] = {0.0f, height, 0.0f};
            root["player"]["name"] = "Raw Fish";
            // The byte 0xff never occurs in UTF-8, so printing this field meets a string the JSON
            // library refuses to serialise by default.
            root["player"]["bytes"] = "x\xff";
        });
        console.Register("rise", "rise DY", "", [this](const eng::CommandArgs& a) {
            float dy = 0;
            // a[0] is the command's own name, so one argument means a size of 2. The size is
            // tested first because a bare "rise" has no a[1].
            if (a.size() != 2 || !eng::ParseFloat(a[1], dy))
                return eng::CommandResult::Fail("usage: rise DY");
            height += dy;
            return eng::CommandResult::Ok();
        });
    }

    // Runs frames like the application: step the script, then the frame.
    eng::ScriptRunner::Status RunToEnd(int maxFrames = 1000) {
        // A frame is counted only after a step that leaves the script running, so the step that
        // ends it adds none.
        for (int i = 0; i < maxFrames; ++i) {
            auto s = runner.Step(1.0 / 60.0);
            if (s != eng::ScriptRunner::Status::Running) return s;
            ++frame;
        }
        // Reached only when the frame budget runs out. A script that never ends then fails the
        // caller's status check instead of hanging the test.
        return runner.CurrentStatus();
    }
};

TEST_F(ScriptFixture, FramesAndSecondsAdvanceExactly) {
    // Three frames bring the counter to 3; one second in steps of 1/60 adds 60 more, giving 63.
    runner.LoadText("frames 3\nexpect /frame == 3\nseconds 1\nexpect /frame == 63\n", "t.script");
    EXPECT_EQ(RunToEnd(), eng::ScriptRunner::Status::Finished) << runner.Error();
    EXPECT_EQ(frame, 63);
}

TEST_F(ScriptFixture, ConsoleCommandsAndComparisons) {
    // The height goes from 0 to 1.5 and then to 1.5 - 3 = -1.5. Both are exact in binary, so
    // comparing them with == and <= is reliable.
    runner.LoadText(
        "# set up\n"
        "rise 1.5\n"
        "expect /player/position/1 == 1.5\n"
        "expect /player/position/1 > 1\n"
        "expect /player/name == \"Raw Fish\"\n"
        "rise -3\n"
        "expect /player/position/1 <= -1.5\n",
        "t.script");
    EXPECT_EQ(RunToEnd(), eng::ScriptRunner::Status::Finished) << runner.Error();
}

TEST_F(ScriptFixture, UntilWaitsForTheStateOrTimesOut) {
    console.Register("noop", "noop", "", [](const eng::CommandArgs&) { return eng::CommandResult::Ok(); });
    // The expect must see the same frame that satisfied the until: one frame lost between the two
    // lines would read 31.
    runner.LoadText("until /frame >= 30\nexpect /frame == 30\n", "t.script");
    EXPECT_EQ(RunToEnd(), eng::ScriptRunner::Status::Finished) << runner.Error();

    frame = 0;
    // The counter never goes below 0, so only the time limit can end this wait.
    runner.LoadText("until /frame < 0 within 0.5\n", "t.script");
    EXPECT_EQ(RunToEnd(), eng::ScriptRunner::Status::Failed);
    EXPECT_NE(runner.Error().find("t.script:1: timed out"), std::string::npos) << runner.Error();
    // Half a second is 30 steps of 1/60; the two extra frames leave room for rounding in the
    // summed time.
    EXPECT_LE(frame, 32);
}

TEST_F(ScriptFixture, ErrorsNameTheLineAndTheReason) {
    struct Case {
        const char* script;
        const char* expected;
    };
    const Case cases[] = {
        {"frames 1\nfly away\n", "t.script:2: unknown command \"fly\""},
        {"expect /frame == 5\n", "t.script:1: expected /frame == 5, but it is 0"},
        {"expect /nothing == 1\n", "t.script:1: the state has no field /nothing"},
        {"expect frame == 1\n", "t.script:1: \"frame\" is not a JSON pointer"},
        {"expect /frame ~ 1\n", "t.script:1: unknown comparison \"~\""},
        {"frames many\n", "t.script:1: usage: frames N"},
        {"\n\nrise \"1\n", "t.script:3: unterminated quote"},
        {"rise\n", "t.script:1: usage: rise DY"},
        {"state /nonexistent-dir/x.json\n", "t.script:1: cannot write"},
        // Inputs the JSON library throws on: an index beyond any size, a leading zero, bytes not UTF-8.
        {"frames 1\nexpect /player/position/99999999999999999999 == 0\n",
         "t.script:2: the state has no field /player/position/99999999999999999999"},
        {"expect /player/position/01 == 0\n", "t.script:1: the state has no field /player/position/01"},
        {"expect /player/name == \"\xff\xfe\"\n", "t.script:1: expected /player/name == \"\xef\xbf\xbd"},
        {"until /player/name == caf\xe9 within 0.1\n", "t.script:1: timed out waiting until /player/name"},
        {"expect /player/bytes == 1\n", "but it is \"x\xef\xbf\xbd\""},
    };
    for (const Case& c : cases) {
        // The case that expects "but it is 0" depends on the counter starting again from 0.
        frame = 0;
        runner.LoadText(c.script, "t.script");
        EXPECT_EQ(RunToEnd(), eng::ScriptRunner::Status::Failed) << c.script;
        EXPECT_NE(runner.Error().find(c.expected), std::string::npos) << runner.Error();
    }
}

TEST_F(ScriptFixture, StateWithBytesThatAreNotUtf8IsWrittenWithReplacements) {
    // Both the key and the value are broken: 0xff is never valid, and 0xc3 starts a two-byte
    // sequence that does not follow.
    dump.Add("store", [](nlohmann::json& root) { root["store"]["k\xff"] = "v\xc3"; });
    const std::string path = ::testing::TempDir() + "tarnwick_state_utf8.json";
    runner.LoadText("state " + path + "\n", "t.script");
    EXPECT_EQ(RunToEnd(), eng::ScriptRunner::Status::Finished) << runner.Error();
    std::ifstream in(path);
    // Parsing is a check in itself, since the library throws on a file that is not valid UTF-8.
    const nlohmann::json written = nlohmann::json::parse(in);
    EXPECT_EQ(written["store"]["k\xef\xbf\xbd"], "v\xef\xbf\xbd");
    std::remove(path.c_str());
}

TEST(StateDump, WritesOnlyToARegularFileOrANewOne) {
    eng::StateDump dump;
    dump.Add("x", [](nlohmann::json& root) { root["x"] = 1; });
    std::string error;
    // A fifo stands for a device node: both would be replaced by the rename.
    const std::string fifo = ::testing::TempDir() + "tarnwick_state_fifo";
    // A fifo left by an interrupted run would make mkfifo fail.
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(dump.WriteFile(fifo, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    struct stat st {};
    ASSERT_EQ(stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the fifo was replaced";
    std::remove(fifo.c_str());
    EXPECT_FALSE(dump.WriteFile(::testing::TempDir(), error)) << "a directory";

    const std::string file = ::testing::TempDir() + "tarnwick_state_regular.json";
    EXPECT_TRUE(dump.WriteFile(file, error)) << error;
    // The second write meets the file made by the first, so replacing an existing regular file is
    // covered too.
    EXPECT_TRUE(dump.WriteFile(file, error)) << error;
    std::ifstream in(file);
    EXPECT_EQ(nlohmann::json::parse(in)["x"], 1);
    std::remove(file.c_str());
}

TEST_F(ScriptFixture, QuitEndsTheScriptEarly) {
    runner.LoadText("rise 1\nquit\nrise 100\n", "t.script");
    // Quit counts as success. The height of 1 below shows that the line after it never ran.
    EXPECT_EQ(RunToEnd(), eng::ScriptRunner::Status::Finished);
    EXPECT_FLOAT_EQ(height, 1.0f);
}

TEST(Console, SplitsQuotedWordsAndListsHelp) {
    eng::CommandArgs args;
    std::string error;
    ASSERT_TRUE(eng::SplitCommandLine("give \"Raw Fish\"  3", args, error));
    // The quotes keep two words together, and the double space before 3 yields no empty argument.
    EXPECT_EQ(args, (eng::CommandArgs{"give", "Raw Fish", "3"}));

    eng::Console console;
    console.Register("give", "give ITEM [COUNT]", "Adds items.",
                     [](const eng::CommandArgs&) { return eng::CommandResult::Ok(); });
    eng::CommandResult help = console.Execute("help");
    EXPECT_TRUE(help.ok);
    EXPECT_NE(help.text.find("give ITEM [COUNT]"), std::string::npos);
    EXPECT_FALSE(console.Execute("help nothing").ok);
    EXPECT_TRUE(console.Execute("   ").ok);
    EXPECT_TRUE(console.Execute("# comment").ok);
}

TEST(Console, NumberParsingRejectsJunk) {
    int i = 0;
    float f = 0;
    EXPECT_TRUE(eng::ParseInt("42", i));
    EXPECT_EQ(i, 42);
    EXPECT_TRUE(eng::ParseInt("-3", i));
    // The whole text must be a number, so "4x" and "1.5" fail despite their valid first digits;
    // the last one does not fit a 32-bit int.
    for (const char* bad : {"", "4x", "x", "1.5", "99999999999"}) EXPECT_FALSE(eng::ParseInt(bad, i)) << bad;
    EXPECT_TRUE(eng::ParseFloat("-1.25", f));
    EXPECT_FLOAT_EQ(f, -1.25f);
    // 1e99 is beyond the largest float, about 3.4e38.
    for (const char* bad : {"", "nan", "inf", "1.2.3", "1e99"}) EXPECT_FALSE(eng::ParseFloat(bad, f)) << bad;
}

}  // namespace
