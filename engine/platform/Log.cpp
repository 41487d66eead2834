/*
 * Passes a message that meets the minimum level to stderr, then to the log file if one is open,
 * then to the listeners. The settings, the file and the listener list sit in one shared state
 * reached through S(). Nothing takes a lock, so calls must come from one thread. Write() is the
 * single path for messages, and the errors raised here about listeners and files go through it
 * too.
 */
#include "engine/platform/Log.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The id lets dispatch look a copied entry up again in the live list and see whether it is still
// registered.
struct Entry {
    int id;
    Log::Listener listener;
};

struct State {
    std::vector<Entry> listeners;
    // Starts at 1 because AddListener() answers 0 for a refused listener.
    int nextId = 1;
    bool stderrOn = true;
    bool colourOn = isatty(STDERR_FILENO) != 0;
    LogLevel minimum = LogLevel::Info;
    std::ofstream file;
    // Depth of listener calls in progress; logging inside one skips listeners.
    int dispatching = 0;
};

// The state is built on the first call, so code that logs while other statics are being
// initialised finds it ready.
State& S() {
    static State state;
    return state;
}

char Tag(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return 'I';
        case LogLevel::Warning: return 'W';
        case LogLevel::Error: return 'E';
    }
    return '?';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Rgb {
    int r, g, b;
};

// "#FF8000" gives the digits 15, 15, 8, 0, 0, 0 and so 255, 128, 0. A wrong length, a missing '#'
// or a non-hex digit gives nullopt, and WriteStderr() then falls back to the level's own colour.
std::optional<Rgb> ParseColour(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        v[i] = HexDigit(text[static_cast<size_t>(i) + 1]);
        if (v[i] < 0) return std::nullopt;
    }
    return Rgb{v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]};
}

// SGR foreground code of the nearest of the 16 standard terminal colours (xterm palette).
int NearestAnsi(Rgb c) {
    struct Ansi {
        Rgb rgb;
        int code;
    };
    static constexpr std::array<Ansi, 16> kPalette{{
        {{0, 0, 0}, 30},       {{205, 0, 0}, 31},     {{0, 205, 0}, 32},     {{205, 205, 0}, 33},
        {{0, 0, 238}, 34},     {{205, 0, 205}, 35},   {{0, 205, 205}, 36},   {{229, 229, 229}, 37},
        {{127, 127, 127}, 90}, {{255, 0, 0}, 91},     {{0, 255, 0}, 92},     {{255, 255, 0}, 93},
        {{92, 92, 255}, 94},   {{255, 0, 255}, 95},   {{0, 255, 255}, 96},   {{255, 255, 255}, 97},
    }};
    int best = 37;
    long bestDistance = -1;
    // Compares squared distances, which order the same as real ones. For 255, 128, 0 the entry
    // with code 33 is 50*50 + 77*77 = 8429 away and code 93 is 16129 away, so 33 wins. On a tie
    // the earlier entry stays.
    for (const Ansi& a : kPalette) {
        long dr = c.r - a.rgb.r, dg = c.g - a.rgb.g, db = c.b - a.rgb.b;
        long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = a.code;
        }
    }
    return best;
}

std::string Timestamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&t, &local);
    char buf[40];
    size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    // Continues where strftime stopped: 19 characters of date and time for a four-digit year, then
    // 5 more such as ".007 ", which fit in the 40.
    std::snprintf(buf + n, sizeof buf - n, ".%03d ", static_cast<int>(ms));
    return buf;
}

void WriteStderr(LogLevel level, std::string_view message, std::string_view colour) {
    State& s = S();
    std::string line;
    // The 16 spare bytes cover the decoration: 5 for a colour code such as 33, 4 for "[W] ", 4 for
    // the colour reset and 1 for the newline, 14 in all.
    line.reserve(message.size() + 16);
    // 0 stands for no colour, a value NearestAnsi() cannot return. A valid message colour wins
    // over the level's colour, and Info has none of its own.
    int code = 0;
    if (s.colourOn) {
        if (auto rgb = ParseColour(colour)) {
            code = NearestAnsi(*rgb);
        } else if (level == LogLevel::Warning) {
            code = 33;
        } else if (level == LogLevel::Error) {
            code = 31;
        }
    }
    if (code != 0) line += "\x1b[" + std::to_string(code) + "m";
    line += '[';
    line += Tag(level);
    line += "] ";
    line += message;
    if (code != 0) line += "\x1b[0m";
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void WriteFile(LogLevel level, std::string_view message) {
    State& s = S();
    if (!s.file.is_open()) return;
    s.file << Timestamp() << '[' << Tag(level) << "] " << message << '\n';
    // Flushing after each line hands it to the system at once, so a later crash of the program
    // does not lose it.
    s.file.flush();
}

bool IsRegistered(int id) {
    for (const Entry& e : S().listeners) {
        if (e.id == id) return true;
    }
    return false;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, std::string_view colour) {
    State& s = S();
    // Relies on LogLevel listing its values from least to most severe.
    if (level < s.minimum) return;
    if (s.stderrOn) WriteStderr(level, message, colour);
    WriteFile(level, message);
    if (s.dispatching > 0 || s.listeners.empty()) return;

    // Listeners may add or remove listeners mid-dispatch: one added now waits for the next
    // message, one removed now is not called (its owner may be gone).
    std::vector<Entry> snapshot = s.listeners;
    // Lowers the count in its destructor, so a listener that throws does not leave it raised,
    // which would keep later messages from the listeners.
    struct Depth {
        int& n;
        explicit Depth(int& counter) : n(counter) { ++n; }
        ~Depth() { --n; }
    } depth(s.dispatching);
    for (const Entry& e : snapshot) {
        // Asks the live list, not the snapshot. The snapshot's copy keeps a callback alive while
        // it runs, even when it removes itself.
        if (IsRegistered(e.id)) e.listener(level, message);
    }
}

int Log::AddListener(Listener listener) {
    if (!listener) {
        Error("Log::AddListener: empty listener ignored.");
        return 0;
    }
    State& s = S();
    int id = s.nextId++;
    s.listeners.push_back({id, std::move(listener)});
    return id;
}

void Log::RemoveListener(int id) {
    auto& list = S().listeners;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id == id) {
            list.erase(it);
            return;
        }
    }
}

void Log::SetStderrEnabled(bool on) { S().stderrOn = on; }

void Log::SetColourEnabled(bool on) { S().colourOn = on; }

// The old file is closed before the new one is tried, so a failed open leaves file logging off.
void Log::SetFile(const std::filesystem::path& path) {
    State& s = S();
    if (s.file.is_open()) s.file.close();
    s.file.clear();
    if (path.empty()) return;
    s.file.open(path, std::ios::out | std::ios::app | std::ios::binary);
    if (!s.file.is_open()) {
        s.file.clear();
        // The stream is closed by now, so this message can reach stderr and the listeners but not
        // a file.
        Error("Log::SetFile: cannot open '" + path.string() + "' for appending; file logging is off.");
    }
}

void Log::SetMinimumLevel(LogLevel level) { S().minimum = level; }

// nextId keeps counting, so an id handed out before the reset cannot remove a listener added after
// it.
void Log::ResetForTests() {
    State& s = S();
    s.listeners.clear();
    if (s.file.is_open()) s.file.close();
    s.file.clear();
    s.stderrOn = true;
    s.colourOn = isatty(STDERR_FILENO) != 0;
    s.minimum = LogLevel::Info;
}

}  // namespace engine
