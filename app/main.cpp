/*
 * Parses the arguments, takes the data folder's lock, then runs frames until the loop ends itself
 * or a signal arrives. Bad arguments or a lock not taken return 2, and a failed Start returns its
 * own code.
 */
#include <csignal>
#include <iostream>

#include "app/AppLoop.h"
#include "app/AppOptions.h"
#include "app/DataFolderLock.h"
#include "engine/platform/Paths.h"

namespace {

// The handler does no more than set this flag; the loop reads it between frames, so Finish still
// runs after a signal.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::cerr << "app: " << error << "\n" << app::UsageText();
        return 2;
    }
    if (options->showHelp) {
        std::cout << app::UsageText();
        return 0;
    }
    // One app per data folder, held until the process ends: a second one would tear the saves.
    const std::string dataRoot = options->dataDir.empty() ? engine::Paths::DefaultRoot() : options->dataDir;
    auto dataLock = app::DataFolderLock::Take(dataRoot, error);
    if (!dataLock) {
        std::cerr << "app: " << error << "\n";
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    app::AppLoop loop;
    if (const int code = loop.Start(*options); code != 0) return code;
    while (!g_stop && loop.RunFrame()) {
    }
    return loop.Finish();
}
