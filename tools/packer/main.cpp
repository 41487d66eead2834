// asset_packer: packs assets/<Game>/ and assets/Resources/ into the packaged streaming folder
// (bundles, "ABFiles.txt" per game, the enciphered "buildpackege" asset-name map).
//
//   asset_packer --assets assets --out build/streaming [--platform Android] [--no-lead]
//                [--version 1] [--version-data 1.0.0] [--game Proj_pemto]... [--stamp FILE]
//
// The asset-name map is enciphered with the framework's file key (GameConst::PLXKey).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetPacker.h"
#include "engine/cs/Parse.h"
#include "engine/platform/File.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/resources/files/XXTEAHelper.h"

namespace {

int Usage(const char* why) {
    std::fprintf(stderr,
                 "asset_packer: %s\n"
                 "usage: asset_packer --assets DIR --out DIR [--platform NAME] [--no-lead] [--version N]\n"
                 "                    [--version-data TEXT] [--game NAME]... [--stamp FILE] [--list-digest TEXT]\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    engine::PackOptions options;
    std::string stamp;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--no-lead") {
            options.withLead = false;
            continue;
        }
        const char* v = value();
        if (!v) return Usage("an option is missing its value");
        if (arg == "--assets") {
            options.assetsRoot = v;
        } else if (arg == "--out") {
            options.outputRoot = v;
        } else if (arg == "--platform") {
            options.platform = v;
        } else if (arg == "--version") {
            int32_t n = 0;
            if (!engine::cs::TryParseInt(v, n)) return Usage("--version needs a whole number");
            options.resourceVersion = n;
        } else if (arg == "--version-data") {
            options.resourceVersionData = v;
        } else if (arg == "--game") {
            options.games.emplace_back(v);
        } else if (arg == "--stamp") {
            stamp = v;
        } else if (arg == "--list-digest") {
            // Only there to change the command line when the set of asset files changes.
        } else {
            return Usage("unknown option");
        }
    }
    if (options.assetsRoot.empty() || options.outputRoot.empty()) return Usage("--assets and --out are required");

    std::string key = GameFrame::GameConst::PLXKey();
    options.encryptNameMap = [key](std::string_view plain) {
        auto bytes = std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size());
        return GameFrame::XXTEAHelper::Encrypt(bytes, key);
    };
    engine::PackReport report = engine::AssetPacker::Pack(options);
    for (const auto& e : report.errors) std::fprintf(stderr, "asset_packer: error: %s\n", e.c_str());
    if (!report.ok) return 1;
    std::printf("asset_packer: %d bundles for %zu games in %s\n", report.bundleCount, report.games.size(),
                options.outputRoot.generic_string().c_str());
    if (!stamp.empty() && !engine::File::WriteAllText(stamp, "packed\n")) return 1;
    return 0;
}
