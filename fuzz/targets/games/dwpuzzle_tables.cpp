// The game's tables: one table's text read by its row type, as its configuration manager does.
#include "framework/kernel/config/ConfigRead.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/targets/games/GameTables.h"
#include "games/dwpuzzle/ConfigRows.h"

namespace {

template <class Row>
playbox::fuzz::TableReader Rows() {
    return {GameFrame::ConfigRead::TableName<Row>(), [](const std::string& text) {
                std::vector<Row> rows;
                GameFrame::ConfigRead::ParseRows<Row>(GameFrame::ConfigRead::TableName<Row>(), text, true, rows);
            }};
}

const std::vector<playbox::fuzz::TableReader>& Tables() {
    static const std::vector<playbox::fuzz::TableReader> tables{
        Rows<DwPuzzle::AudioConfig>(),
        Rows<DwPuzzle::EffectConfig>(),
        Rows<DwPuzzle::GuideConfig>(),
        Rows<DwPuzzle::ItemConfig>(),
        Rows<DwPuzzle::LanguageConfig>(),
        Rows<DwPuzzle::LevelAConfig>(),
        Rows<DwPuzzle::LevelBConfig>(),
        Rows<DwPuzzle::LevelConfig>(),
        Rows<DwPuzzle::LevelDiffAConfig>(),
        Rows<DwPuzzle::LevelDiffBConfig>(),
        Rows<DwPuzzle::LevelDiffCConfig>(),
        Rows<DwPuzzle::MLanguageImageConfig>(),
        Rows<DwPuzzle::ProcesChannelConfig>(),
        Rows<DwPuzzle::ProcessConfig>(),
        Rows<DwPuzzle::SettingConfig>(),
        Rows<DwPuzzle::VideoBtnConfig>(),
        Rows<DwPuzzle::WaterColorConfig>(),
    };
    return tables;
}

}  // namespace

FUZZ_TARGET(dwpuzzle_tables) { return playbox::fuzz::ReadGameTable(Tables(), data, size); }

FUZZ_SEEDS(dwpuzzle_tables) { return playbox::fuzz::GameTableSeeds("DwPuzzle", Tables()); }
