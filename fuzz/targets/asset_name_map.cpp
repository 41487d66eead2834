// The asset-name map's deciphered text, as the keyword table reads it.
#include "framework/resources/assets/KeywordEncryption.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(asset_name_map) {
    GameFrame::KeywordEncryption::ResetForTests();
    GameFrame::KeywordEncryption::AddEntries(playbox::fuzz::AsText(data, size));
    GameFrame::KeywordEncryption::GetValue("Bg");
    return 0;
}

FUZZ_SEEDS(asset_name_map) {
    using playbox::fuzz::Bytes;
    return {Bytes("Bg|textures/bg.vorix3d\nItemConfig|data/config.vorix3d\n")};
}
