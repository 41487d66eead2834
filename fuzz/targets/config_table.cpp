// Configuration tables as packed in bundles: JSON arrays of rows, and caret-separated records.
#include <map>

#include "framework/kernel/config/BaseConfig.h"
#include "framework/kernel/config/ConfigRead.h"
#include "fuzz/FuzzTarget.h"

namespace {

struct ItemRow : GameFrame::BaseConfig {
    int32_t id = 0;
    std::string name;
    std::vector<int32_t> costs;
    // The row's id is its key, of the same int32_t type that keys the map filled below.
    GameFrame::ConfigKey UniqueID() const override { return id; }
    REFLECT(ItemRow, "Fuzz.ItemRow", GameFrame::BaseConfig, FIELD(id), FIELD(name), FIELD(costs))
};
REFLECT_DEFINE(ItemRow)

}  // namespace

// The same bytes go to three readers whatever their shape, so each also meets text meant for the
// others; rows and byId are new for each input.
FUZZ_TARGET(config_table) {
    const std::string_view text = playbox::fuzz::AsText(data, size);
    std::vector<ItemRow> rows;
    GameFrame::ConfigRead::ParseRows<ItemRow>("Fuzz", text, true, rows);
    std::map<int32_t, ItemRow> byId;
    GameFrame::ConfigRead::AddRows<ItemRow>("Fuzz", text, byId, false);
    GameFrame::ConfigRead::ParseCaretTable("Fuzz", text);
    return 0;
}

FUZZ_SEEDS(config_table) {
    using playbox::fuzz::Bytes;
    // The second seed has a word before its array, and the third ends with a caret after its last
    // record.
    return {Bytes(R"([{"id":1,"name":"sword","costs":[1,2]},{"id":2,"name":"shield","costs":[]}])"),
            Bytes(R"(prefix [{"id":3,"name":"x"}])"), Bytes(R"({"id":"1","text":"a"}^{"id":"2","text":"b"}^)")};
}
