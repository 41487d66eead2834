// content_check: lists every asset name the games use that their packed bundles do not hold.
//
//   content_check --streaming build/streaming --rules tools/content_check/rules --source . [--game NAME]...
//
// Prints one line per missing name, with the table row, view node or source line naming it;
// exits 1 when anything is missing or the check itself failed, 0 otherwise.
#include <iostream>
#include <string>

#include "tools/content_check/lib/ContentCheck.h"

int main(int argc, char** argv) {
    tools::ContentCheck::Options options;
    options.sourceRoot = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::cerr << "content_check: " << arg << " needs a value\n";
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--streaming") options.streamingRoot = value;
        else if (arg == "--rules") options.rulesDir = value;
        else if (arg == "--source") options.sourceRoot = value;
        else if (arg == "--platform") options.platform = value;
        else if (arg == "--game") options.games.push_back(value);
        else {
            std::cerr << "content_check: unknown option " << arg << "\n";
            return 2;
        }
    }
    if (options.streamingRoot.empty() || options.rulesDir.empty()) {
        std::cerr << "usage: content_check --streaming DIR --rules DIR [--source DIR] [--game NAME]...\n";
        return 2;
    }
    const tools::ContentCheck::Report report = tools::ContentCheck::Run(options);
    for (const std::string& error : report.errors) std::cerr << "content_check: " << error << "\n";
    for (const auto& finding : report.findings) std::cout << finding.Text() << "\n";
    for (const auto& [game, count] : report.checked) std::cout << game << ": " << count << " names checked\n";
    return report.findings.empty() && report.errors.empty() ? 0 : 1;
}
