// The game's tables: one table's text read by its row type, as its configuration manager does.
#include "fuzz/FuzzTarget.h"
#include "fuzz/targets/games/GameTables.h"
#include "games/dwpuzzle/ConfigRows.h"

namespace {

// The list is built on the first call and then kept for the life of the process, so a run pays
// only for the parse.
const std::vector<playbox::fuzz::TableReader>& Tables() {
    // Position in this list is the selector value: of 17 readers, byte 0 picks AudioConfig, byte 3
    // ItemConfig, and byte 20 ItemConfig again. Adding or moving a row changes which table the
    // inputs already stored will reach, so write the seeds anew after such a change.
    static const std::vector<playbox::fuzz::TableReader> tables{
        playbox::fuzz::RowReader<DwPuzzle::AudioConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::EffectConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::GuideConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::ItemConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::LanguageConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::LevelAConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::LevelBConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::LevelConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::LevelDiffAConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::LevelDiffBConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::LevelDiffCConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::MLanguageImageConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::ProcesChannelConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::ProcessConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::SettingConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::VideoBtnConfig>(),
        playbox::fuzz::RowReader<DwPuzzle::WaterColorConfig>(),
    };
    return tables;
}

}  // namespace

FUZZ_TARGET(dwpuzzle_tables) { return playbox::fuzz::ReadGameTable(Tables(), data, size); }

// The folder name has to match the one under assets, or no file is found and the list comes back
// empty.
FUZZ_SEEDS(dwpuzzle_tables) { return playbox::fuzz::GameTableSeeds("DwPuzzle", Tables()); }
