#pragma once
// Shared body of the games' table targets: the first input byte picks one of the game's tables,
// the rest is that table's text, read by the game's row type.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/kernel/config/ConfigRead.h"

namespace playbox::fuzz {

struct TableReader {
    std::string name;  // the table's name, as shipped ("<name>.json")
    std::function<void(const std::string& text)> read;
};

// A table read by its row type, as the games' configuration managers read it.
template <class Row>
TableReader RowReader() {
    const std::string name = GameFrame::ConfigRead::TableName<Row>();
    return {name, [name](const std::string& text) {
                std::vector<Row> rows;
                GameFrame::ConfigRead::ParseRows<Row>(name, text, true, rows);
            }};
}

int ReadGameTable(const std::vector<TableReader>& tables, const uint8_t* data, size_t size);
// For every table: the shipped text of assets/<assetFolder>/Data/Config/, (with FUZZ_SEED_EDGES set)
// that text with each edge value in its numeric columns, and it cut short and not parsing.
std::vector<std::vector<uint8_t>> GameTableSeeds(const std::string& assetFolder, const std::vector<TableReader>& tables);

}  // namespace playbox::fuzz
