// The version manifest ("ABFiles.txt") of downloaded or packaged bundles.
#include "framework/resources/assets/PatchManifest.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(version_manifest) {
    std::string error;
    // The result and the error text are dropped; the run is about the parse itself.
    GameFrame::PatchManifest::Parse(playbox::fuzz::AsText(data, size), error);
    return 0;
}

FUZZ_SEEDS(version_manifest) {
    using playbox::fuzz::Bytes;
    // A first line of two fields, then two entries of four fields parted by bars.
    return {Bytes("1|2\ndata/config.vorix3d|0123456789abcdef0123456789abcdef|120|3\n"
                  "textures/bg.vorix3d|fedcba9876543210fedcba9876543210|64|1\n")};
}
