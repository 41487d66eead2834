#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <memory>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "fuzz/FuzzTarget.h"

namespace playbox::fuzz {

std::vector<Target>& Registry() {
    static std::vector<Target> targets;
    return targets;
}

Target& Find(const std::string& name) {
    for (Target& t : Registry()) {
        if (t.name == name) return t;
    }
    Registry().push_back({name, nullptr, nullptr});
    return Registry().back();
}

void EnsureEngine() {
    // Made once and never destroyed: it must outlive every other static of the process, as
    // a fuzzer ends by exit() wherever it is. Still reachable, so not a leak.
    static engine::Engine* engine = nullptr;
    if (engine) return;
    engine::Log::SetStderrEnabled(false);
    const auto root = std::filesystem::temp_directory_path() / ("playbox-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    static const std::string removeAtExit = root.string();
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(removeAtExit, ec);
    });
    engine::EngineOptions options;
    options.dataRoot = root.string();
    options.seed = 1;
    engine = new engine::Engine(options);
}

}  // namespace playbox::fuzz
