// The game's tables: one table's text read by its row type, as its configuration manager does.
#include "fuzz/FuzzTarget.h"
#include "fuzz/targets/games/GameTables.h"
#include "games/pemto/root/GameConfig.h"

namespace {

const std::vector<playbox::fuzz::TableReader>& Tables() {
    static const std::vector<playbox::fuzz::TableReader> tables{
        playbox::fuzz::RowReader<Proj_pemto::Config::AudioConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::BallPointBConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::BallPointCConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::BallPointConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::BallSkinConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::BallTaskConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::EffectConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::ItemConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::LanguageConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::LevelBConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::LevelCConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::LevelConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::RewardConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::SettingConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::SkinBConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::SkinConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::Config::VideoBtnConfig>(),
    };
    return tables;
}

}  // namespace

FUZZ_TARGET(pemto_tables) { return playbox::fuzz::ReadGameTable(Tables(), data, size); }

FUZZ_SEEDS(pemto_tables) { return playbox::fuzz::GameTableSeeds("Proj_pemto", Tables()); }
