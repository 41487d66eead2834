// The game's tables: one table's text read by its row type, as its configuration manager does.
#include "framework/kernel/config/ConfigRead.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/targets/games/GameTables.h"
#include "games/pemto/root/GameConfig.h"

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
        Rows<Proj_pemto::Config::AudioConfig>(),
        Rows<Proj_pemto::Config::BallPointBConfig>(),
        Rows<Proj_pemto::Config::BallPointCConfig>(),
        Rows<Proj_pemto::Config::BallPointConfig>(),
        Rows<Proj_pemto::Config::BallSkinConfig>(),
        Rows<Proj_pemto::Config::BallTaskConfig>(),
        Rows<Proj_pemto::Config::EffectConfig>(),
        Rows<Proj_pemto::Config::ItemConfig>(),
        Rows<Proj_pemto::Config::LanguageConfig>(),
        Rows<Proj_pemto::Config::LevelBConfig>(),
        Rows<Proj_pemto::Config::LevelCConfig>(),
        Rows<Proj_pemto::Config::LevelConfig>(),
        Rows<Proj_pemto::Config::RewardConfig>(),
        Rows<Proj_pemto::Config::SettingConfig>(),
        Rows<Proj_pemto::Config::SkinBConfig>(),
        Rows<Proj_pemto::Config::SkinConfig>(),
        Rows<Proj_pemto::Config::VideoBtnConfig>(),
    };
    return tables;
}

}  // namespace

FUZZ_TARGET(pemto_tables) { return playbox::fuzz::ReadGameTable(Tables(), data, size); }

FUZZ_SEEDS(pemto_tables) { return playbox::fuzz::GameTableSeeds("Proj_pemto", Tables()); }
