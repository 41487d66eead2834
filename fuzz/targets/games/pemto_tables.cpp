// The game's tables: one table's text read by its row type, as its configuration manager does.
#include "fuzz/FuzzTarget.h"
#include "fuzz/targets/games/GameTables.h"
#include "games/pemto/logic/Config.h"

namespace {

// Each reader holds its table's name and a parse for its row type; the rows parsed go into a local
// vector and are dropped when the call ends.
const std::vector<playbox::fuzz::TableReader>& Tables() {
    // The selector byte is taken modulo the 17 entries, so byte 16 picks VideoBtnConfig and byte
    // 17 starts over at AudioConfig. Keep the order steady, as stored inputs name their table by
    // position alone.
    static const std::vector<playbox::fuzz::TableReader> tables{
        playbox::fuzz::RowReader<Proj_pemto::AudioConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::BallPointBConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::BallPointCConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::BallPointConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::BallSkinConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::BallTaskConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::EffectConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::ItemConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::LanguageConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::LevelBConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::LevelCConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::LevelConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::RewardConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::SettingConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::SkinBConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::SkinConfig>(),
        playbox::fuzz::RowReader<Proj_pemto::VideoBtnConfig>(),
    };
    return tables;
}

}  // namespace

FUZZ_TARGET(pemto_tables) { return playbox::fuzz::ReadGameTable(Tables(), data, size); }

// Uses the same list as the target, so the index written in front of each seed text matches the
// reader that will get it.
FUZZ_SEEDS(pemto_tables) { return playbox::fuzz::GameTableSeeds("Proj_pemto", Tables()); }
