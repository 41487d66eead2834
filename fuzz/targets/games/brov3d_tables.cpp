// Brov3D's tables: one table's text through its configuration manager, then its range checks.
#include "fuzz/FuzzTarget.h"
#include "fuzz/targets/games/GameTables.h"
#include "games/brov3d/game/ConfigMgr.h"

namespace {

// Builds one reader per name the configuration manager lists, on the first call, and hands out the
// same list afterwards.
const std::vector<playbox::fuzz::TableReader>& Tables() {
    static const std::vector<playbox::fuzz::TableReader> tables = [] {
        std::vector<playbox::fuzz::TableReader> list;
        for (const std::string& name : Proj_Brov3D::ConfigMgr::TableNames()) {
            // The name is captured by value, since the reader runs long after the loop's reference
            // is gone.
            list.push_back({name, [name](const std::string& text) {
                                // The manager is a shared instance, so it is reset before the load
                                // and again after the checks, to keep one input's rows out of the
                                // next.
                                Proj_Brov3D::ConfigMgr::ResetForTests();
                                Proj_Brov3D::ConfigMgr& set = Proj_Brov3D::ConfigMgr::Instance();
                                set.LoadTable(name, text);
                                set.CheckRanges();
                                Proj_Brov3D::ConfigMgr::ResetForTests();
                            }});
        }
        return list;
    }();
    return tables;
}

}  // namespace

FUZZ_TARGET(brov3d_tables) { return playbox::fuzz::ReadGameTable(Tables(), data, size); }

// Seeds and target index the same list, so a seed's first byte leads back to the table its text
// came from.
FUZZ_SEEDS(brov3d_tables) { return playbox::fuzz::GameTableSeeds("Proj_Brov3D", Tables()); }
