/*
 * Turns the program's argument list into a checked set of options, an error text or a help
 * request. ParseAppOptions walks the arguments once, left to right, and gathers values in a local
 * AppOptions; the first bad argument ends the walk. The helpers above it report success by bool
 * and leave the wording of the error to the caller. The options reach the result in the last step,
 * so a result that has them came from arguments that all passed.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace app {

namespace {

template <class T>
bool ParseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // Both tests are needed. from_chars stops at the first character it cannot use, so "12ab"
    // converts to 12 without an error but leaves ptr short of the end. A value too large for T
    // shows up in ec, as does a minus sign when T is unsigned.
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// Splits at the first x, so in "1x2x3" the height text is "2x3" and fails. w may already be
// written when this returns false.
bool ParseWindowSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(s.substr(0, x), w) && ParseNumber(s.substr(x + 1), h) && w >= 200 && h >= 200 &&
           w <= 8192 && h <= 8192;
}

}  // namespace

const char* UsageText() {
    return "usage: quillfen [--headless] [--frames N] [--screenshot PATH] [--window WxH]\n"
           "                [--data-dir DIR] [--seed N] [--script FILE] [--offline]\n"
           "  --headless         run without a window, audio or real time (1/60 s a frame)\n"
           "  --frames N         run N frames, then quit as closing the window does\n"
           "  --screenshot PATH  write the last frame as PNG\n"
           "  --window WxH       window size in pixels (default 540x1170)\n"
           "  --data-dir DIR     folder for the save file and other data\n"
           "  --seed N           seed the random generator for a reproducible run\n"
           "  --script FILE      play the commands of FILE against the game\n"
           "  --offline          behave as if no network were reachable\n";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args) {
    ParseResult result;
    AppOptions o;
    auto fail = [&](std::string why) {
        result.error = std::move(why);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own i on, so the value is not read as a switch on the next pass.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            result.helpRequested = true;
            return result;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--frames") {
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 1)
                return fail("--frames needs a whole number > 0");
        } else if (a == "--screenshot") {
            if (!value(o.screenshotPath) || o.screenshotPath.empty())
                return fail("--screenshot needs a file path");
        } else if (a == "--window") {
            if (!value(v) || !ParseWindowSize(v, o.windowWidth, o.windowHeight))
                return fail("--window needs WIDTHxHEIGHT, each 200 to 8192");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (a == "--seed") {
            // Parsed into a local because o.seed is optional: left empty it means no seed was
            // given, which differs from a seed of 0.
            unsigned seed = 0;
            if (!value(v) || !ParseNumber(v, seed)) return fail("--seed needs a whole number >= 0");
            o.seed = seed;
        } else if (a == "--script") {
            if (!value(o.scriptPath) || o.scriptPath.empty()) return fail("--script needs a file");
        } else {
            return fail("unknown switch '" + a + "'");
        }
    }
    result.options = o;
    return result;
}

}  // namespace app
