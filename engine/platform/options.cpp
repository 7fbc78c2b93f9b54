/*
 * Turns the argument list into a settings struct and holds the help text. The list is walked once
 * from index 1, past the program name; each argument is split into name and inline value, and the
 * matching branch fetches and checks what it needs. The first problem sets the error message and
 * returns an empty optional, so a caller gets either complete settings or a reason. A repeated
 * option overwrites the earlier one. The check that involves two options waits until the walk is
 * over, because they may come in either order.
 */
#include "engine/platform/options.h"

#include <charconv>

namespace eng {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // from_chars skips no spaces and takes no leading plus, and the end test demands that the
    // whole text is used: "30" passes, while "30fps", " 30" and an empty text fail. A number too
    // large for T fails through `ec`.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Every option but the flags takes one value: "--fps 30" or "--fps=30".
        std::string name = a, value;
        bool inlineValue = false;
        // The split is at the first '=', so "--data-dir=a=b" gives the name "--data-dir" and the
        // value "a=b". Arguments without the leading "--" stay whole.
        if (auto eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        // Call this at most once per option: the separate form moves `i` onto the value, so that
        // the loop does not read it as an option next.
        auto takeValue = [&](std::string& out) {
            // A next word starting with "--" counts as another option, so "--script --headless"
            // reports a missing value; the inline form can still pass such a text. A single dash
            // is accepted, so "--frames -1" gets as far as the range check.
            if (inlineValue) {
                out = value;
            } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                out = args[++i];
            } else {
                error = name + " needs a value";
                return false;
            }
            // Catches "--scene=" and an empty quoted argument. Refusing them lets an empty string
            // field mean that the option was not given, which the screenshot check after the loop
            // relies on.
            if (out.empty()) {
                error = name + " needs a non-empty value";
                return false;
            }
            return true;
        };
        // Flags take nothing from the next word: "--headless=1" fails here, and in "--headless 1"
        // the "1" is then refused as an unknown option.
        auto flag = [&](bool& out) {
            if (inlineValue) {
                error = name + " takes no value";
                return false;
            }
            out = true;
            return true;
        };
        std::string v;
        if (name == "--help" || name == "-h") {
            if (!flag(o.help)) return std::nullopt;
        } else if (name == "--headless") {
            if (!flag(o.headless)) return std::nullopt;
        } else if (name == "--fullscreen") {
            if (!flag(o.fullscreen)) return std::nullopt;
        } else if (name == "--gles") {
            if (!flag(o.gles)) return std::nullopt;
        } else if (name == "--fps") {
            if (!takeValue(v)) return std::nullopt;
            // The number is stored before its range is checked, but a failure returns without `o`,
            // so the bad value does not reach the caller.
            if (!ParseNumber(v, o.fps) || o.fps < 1 || o.fps > 1000) {
                error = "--fps must be a whole number from 1 to 1000, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (name == "--seed") {
            if (!takeValue(v)) return std::nullopt;
            if (!ParseNumber(v, o.seed)) {
                error = "--seed must be a non-negative whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            // Kept apart from the number because 0 is a valid seed and cannot stand for "not
            // given".
            o.seedGiven = true;
        } else if (name == "--frames") {
            if (!takeValue(v)) return std::nullopt;
            if (!ParseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames must be a non-negative whole number, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (name == "--size") {
            if (!takeValue(v)) return std::nullopt;
            auto x = v.find('x');
            // The tests run left to right, so the substrings are cut only once an 'x' is known to
            // exist. "1280x720" splits at index 4 into 1280 and 720; "1280x720x2" fails because
            // "720x2" is not wholly a number.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
                !ParseNumber(v.substr(x + 1), o.height) || o.width < 160 || o.height < 120 ||
                o.width > 16384 || o.height > 16384) {
                error = "--size must look like 1280x720 (at least 160x120), not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (name == "--dpi") {
            if (!takeValue(v)) return std::nullopt;
            if (!ParseNumber(v, o.dpi) || o.dpi < 50 || o.dpi > 1000) {
                error = "--dpi must be a whole number from 50 to 1000, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (name == "--data-dir") {
            if (!takeValue(o.dataDir)) return std::nullopt;
        } else if (name == "--scene") {
            if (!takeValue(o.scene)) return std::nullopt;
        } else if (name == "--script") {
            if (!takeValue(o.script)) return std::nullopt;
        } else if (name == "--dump-state") {
            if (!takeValue(o.dumpState)) return std::nullopt;
        } else if (name == "--screenshot") {
            if (!takeValue(o.screenshot)) return std::nullopt;
        } else {
            error = "unknown option \"" + a + "\" (see --help)";
            return std::nullopt;
        }
    }
    if (o.headless && !o.screenshot.empty()) {
        error = "--screenshot needs a window; it cannot go with --headless";
        return std::nullopt;
    }
    return o;
}

// The raw string keeps its line breaks and quotes as typed and continues the line begun with the
// program name. The defaults and option names in it are plain text, so a change to the parser must
// be repeated here by hand.
std::string UsageText(const std::string& program) {
    return "Usage: " + program + R"( [options]

A survival game on a raft in the open ocean.

Options:
  --help               show this text and exit
  --headless           run without a window, sound device or real-time clock;
                       frames advance by 1/FPS seconds each, deterministically
  --fps N              frames per second (headless: the simulated frame rate;
                       windowed: the target frame rate). Default 60
  --seed N             seed the random source (same seed, same game)
  --data-dir DIR       keep the store (saved game, settings) in DIR instead of
                       the per-user data directory
  --scene NAME         start in scene NAME ("Menu" or "Game") instead of the menu
  --script FILE        play FILE, a line script of inputs and console commands
                       (see docs/automation.md); exits when it ends
  --frames N           exit after N frames
  --dump-state FILE    write the JSON state dump to FILE at exit
  --screenshot FILE    save a PNG of the last frame to FILE at exit (needs a
                       window, so not with --headless)
  --size WxH           window size, default 1280x720
  --dpi N              the screen's pixels per inch (a phone is about 400);
                       the on-screen controls keep their size in inches
  --fullscreen         start in fullscreen (F11 toggles)
  --gles               draw with OpenGL ES 3.0 (the phones' renderer path)
                       instead of OpenGL 3.3

Environment:
  TARNWICK_DATA_DIR    data directory, when --data-dir is not given
  TARNWICK_ASSET_DIR   use another copy of the game's data (assets/)
  TARNWICK_NO_AUDIO=1  run silently
  TARNWICK_QUIET=1     log warnings and errors only
  TARNWICK_UI_CHECK=1  check each reused UI canvas against a fresh build and
                       log an error for one drawn stale (slow; for testing)

Exit status: 0 on success, 1 on a failed script or runtime error,
2 on a bad command line or broken game data.
)";
}

}  // namespace eng
