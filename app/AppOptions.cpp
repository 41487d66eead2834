/*
 * Turns the command line into AppOptions in one pass from left to right, each option writing its
 * own fields, so a repeated option keeps its last value. The first bad option ends the pass with
 * nullopt and one message in error. Number ranges, the game name and the packaged data folder are
 * checked here, while the data folder only has to be non-empty. args must not hold the program's
 * name, which would be refused as an unknown option.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "app/launch/AppGames.h"

namespace app {

namespace {
// from_chars stops at the first character that does not fit, so the end pointer must also reach
// the end of the text: "12a" reads 12 but is refused. Empty text, a leading space or plus sign,
// and a number too large for T fail as well.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it again as an option. At the end of
        // the list it returns null with error set, and the branches below keep that message by
        // writing their own only when error is empty; the caller must therefore pass error in
        // empty.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
            o.window = false;
        } else if (a == "--window") {
            o.window = true;
            o.headless = false;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v || v->empty()) {
                if (error.empty()) error = "--screenshot needs a file name";
                return std::nullopt;
            }
            o.screenshot = *v;
        } else if (a == "--size") {
            const std::string* v = value("--size");
            size_t x = v ? v->find('x') : std::string::npos;
            int w = 0, h = 0;
            // For "720x1280" x is 3, which gives 720 and 1280; "720x1280x2" fails because "1280x2"
            // is not a number to its end. The null test has to come first, as the later ones read
            // through v.
            if (!v || x == std::string::npos || !ParseNumber(v->substr(0, x), w) || !ParseNumber(v->substr(x + 1), h) ||
                w < 16 || h < 16 || w > 8192 || h > 8192) {
                if (error.empty()) error = "--size needs a screen size WxH, each from 16 to 8192 (e.g. 720x1280)";
                return std::nullopt;
            }
            o.screenWidth = w;
            o.screenHeight = h;
        } else if (a == "--help" || a == "-h") {
            o.showHelp = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            int n = 0;
            if (!v || !ParseNumber(*v, n) || n < 0) {
                if (error.empty()) error = "--frames needs a whole number of frames (0 or more)";
                return std::nullopt;
            }
            // A count of 0 differs from no count: RunFrame then returns false before the first
            // frame.
            o.frames = n;
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v || v->empty()) {
                if (error.empty()) error = "--data-dir needs a folder";
                return std::nullopt;
            }
            o.dataDir = *v;
        } else if (a == "--streaming-dir") {
            const std::string* v = value("--streaming-dir");
            if (!v || v->empty()) {
                if (error.empty()) error = "--streaming-dir needs a folder";
                return std::nullopt;
            }
            // A missing folder would start the app with no games to load; say so instead.
            std::error_code ec;
            // With ec a failed lookup gives false instead of throwing.
            if (!std::filesystem::is_directory(*v, ec)) {
                error = "--streaming-dir '" + *v + "' is not a folder (it does not exist or is a file)";
                return std::nullopt;
            }
            o.streamingDir = *v;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            uint32_t n = 0;
            if (!v || !ParseNumber(*v, n)) {
                if (error.empty()) error = "--seed needs a whole number from 0 to 4294967295";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--game") {
            const std::string* v = value("--game");
            if (!v || !GameFrame::AppGames::IsGame(*v)) {
                if (error.empty()) {
                    // The names are written out here and in UsageText, so a change to
                    // AppGames::Names must be made in both texts too.
                    error = "--game needs one of the app's games: Proj_Gearloft, Proj_Brov3D, Proj_pemto, DwPuzzle";
                }
                return std::nullopt;
            }
            o.game = *v;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

std::string UsageText() {
    return "usage: app [--headless | --window] [--screenshot FILE] [--size WxH] [--frames N] [--data-dir DIR] [--seed N] [--game NAME] [--streaming-dir DIR]\n"
           "  --headless     run without a window (the default)\n"
           "  --window       play in a window until it is closed\n"
           "  --screenshot FILE  write what the last frame shows as a PNG (no display needed)\n"
           "  --size WxH     screen size in pixels (default 720x1280)\n"
           "  --frames N     stop after N frames\n"
           "  --data-dir DIR data root (default $XDG_DATA_HOME/playbox); one running app per folder\n"
           "  --seed N       seed of the shared random source\n"
           "  --game NAME    start this game at once (Proj_Gearloft, Proj_Brov3D, Proj_pemto, DwPuzzle)\n"
           "  --streaming-dir DIR  packaged data (default: the folder the build packed)\n";
}

}  // namespace app
