/*
 * Turns one fuzz input into a call of one table reader, and builds the starting inputs for such
 * runs. Both halves keep to one layout, a byte for the table and then its text, so the order of
 * the caller's list decides which table a stored input reaches. Seeds come from the shipped files
 * under PLAYBOX_SOURCE_DIR; a build without that macro gets an empty list.
 */
#include "fuzz/targets/games/GameTables.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "fuzz/FuzzTarget.h"

namespace playbox::fuzz {

int ReadGameTable(const std::vector<TableReader>& tables, const uint8_t* data, size_t size) {
    // Guards both the read of data[0] and the modulo below, which would divide by zero on an empty
    // list.
    if (size == 0 || tables.empty()) return 0;
    EnsureEngine();
    // The modulo makes any byte value valid: with 17 tables, byte 20 picks index 3.
    const TableReader& table = tables[data[0] % tables.size()];
    // An input of the selector alone gives the reader an empty text.
    table.read(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
}

std::vector<std::vector<uint8_t>> GameTableSeeds(const std::string& assetFolder, const std::vector<TableReader>& tables) {
    std::vector<std::vector<uint8_t>> out;
#ifdef PLAYBOX_SOURCE_DIR
    const std::filesystem::path dir = std::filesystem::path(PLAYBOX_SOURCE_DIR) / "assets" / assetFolder / "Data" / "Config";
    auto add = [&out](size_t index, const std::string& text) {
        std::vector<uint8_t> input{static_cast<uint8_t>(index)};
        input.insert(input.end(), text.begin(), text.end());
        out.push_back(std::move(input));
    };
    static const std::regex number(R"((:\s*)-?[0-9]+(\.[0-9]+)?)");
    // The edge-value copies are written to the stored corpus (FUZZ_SEED_EDGES=1 with --write-seeds),
    // where an input that shows a reader fault can be set aside until the reader is mended.
    const bool withEdges = std::getenv("FUZZ_SEED_EDGES") != nullptr;
    const char* edges[] = {"2147483647", "-2147483648", "-9223372036854775808", "1e30"};
    for (size_t i = 0; i < tables.size(); ++i) {
        std::ifstream in(dir / (tables[i].name + ".json"), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A file that is missing or can't be opened also reads as empty, so its table just gets no
        // seeds.
        if (text.empty()) continue;
        add(i, text);
        if (withEdges) {
            for (const char* edge : edges) add(i, std::regex_replace(text, number, std::string("$1") + edge));
        }
        add(i, text.substr(0, text.size() / 2));
        add(i, "[{\"id\":1,");
        add(i, "not a table");
    }
#else
    (void)assetFolder;
    (void)tables;
#endif
    return out;
}

}  // namespace playbox::fuzz
