// Gearloft's tables: one table's text read by its row type, as its configuration manager does.
#include "fuzz/FuzzTarget.h"
#include "fuzz/targets/games/GameTables.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace {

// The readers come from the game's own table lists, so a table added there is fuzzed without a
// change here.
const std::vector<playbox::fuzz::TableReader>& Tables() {
    // A base entry expands to one reader and a copied or channel entry to three, one per row type.
    // Each expansion ends in a comma, which lets the three lists follow one another without
    // separators.
    static const std::vector<playbox::fuzz::TableReader> tables{
#define GEARLOFT_FUZZ_BASE(Row, suffix, Key) playbox::fuzz::RowReader<Proj_Gearloft::Row>(),
#define GEARLOFT_FUZZ_COPIED(A, B, C, a, suffix, Key) playbox::fuzz::RowReader<Proj_Gearloft::A>(), playbox::fuzz::RowReader<Proj_Gearloft::B>(), playbox::fuzz::RowReader<Proj_Gearloft::C>(),
        GEARLOFT_BASE_TABLES(GEARLOFT_FUZZ_BASE) GEARLOFT_COPIED_TABLES(GEARLOFT_FUZZ_COPIED)
            GEARLOFT_CHANNEL_TABLES(GEARLOFT_FUZZ_COPIED)
#undef GEARLOFT_FUZZ_BASE
#undef GEARLOFT_FUZZ_COPIED
    };
    return tables;
}

}  // namespace

FUZZ_TARGET(gearloft_tables) { return playbox::fuzz::ReadGameTable(Tables(), data, size); }

FUZZ_SEEDS(gearloft_tables) { return playbox::fuzz::GameTableSeeds("Proj_Gearloft", Tables()); }
