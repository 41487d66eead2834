/*
 * Works out the data folders from an optional root and an optional streaming folder, both
 * normalised when set. Without a set root, the default is worked out from the environment again on
 * each request. Asking for the persistent or cache folder also creates it, while the streaming
 * path is only computed.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct State {
    std::optional<std::string> root;
    std::optional<std::string> streaming;
};

State& S() {
    static State state;
    return state;
}

// Makes "run/../data/" into "<working folder>/data". If the working folder cannot be read, the
// path is cleaned up as given.
std::string Normalise(const fs::path& dir) {
    std::error_code ec;
    fs::path abs = fs::absolute(dir, ec);
    if (ec) abs = dir;
    std::string s = abs.lexically_normal().generic_string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// The root "/" keeps its slash after Normalise(), so this avoids "//persistent". The base must not
// be empty.
std::string Under(const std::string& base, const char* name) {
    return base.back() == '/' ? base + name : base + '/' + name;
}

std::string Ensured(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) Log::Error("Paths: cannot create '" + dir + "': " + ec.message() + ". Check --data-dir.");
    }
    // The path is returned even when creation failed; the caller then meets the error on first
    // use.
    return dir;
}

}  // namespace

std::string Paths::DefaultRoot() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over and HOME is tried next.
    if (xdg != nullptr && *xdg == '/') return Normalise(fs::path(xdg) / "playbox");
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return Normalise(fs::path(home) / ".local/share/playbox");
    return Normalise("playbox-data");
}

void Paths::SetRoot(const fs::path& dir) {
    if (dir.empty()) {
        S().root.reset();
    } else {
        S().root = Normalise(dir);
    }
}

std::string Paths::root() {
    const State& s = S();
    return s.root ? *s.root : DefaultRoot();
}

std::string Paths::persistentDataPath() { return Ensured(Under(root(), "persistent")); }

std::string Paths::temporaryCachePath() { return Ensured(Under(root(), "cache")); }

std::string Paths::streamingAssetsPath() {
    const State& s = S();
    // A folder set explicitly stays put when SetRoot() changes the root.
    return s.streaming ? *s.streaming : Under(root(), "streaming");
}

void Paths::SetStreamingAssetsPath(const fs::path& dir) {
    if (dir.empty()) {
        S().streaming.reset();
    } else {
        S().streaming = Normalise(dir);
    }
}

void Paths::ResetForTests() {
    S().root.reset();
    S().streaming.reset();
}

}  // namespace engine
