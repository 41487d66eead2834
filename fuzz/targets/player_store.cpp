// The player store as the app reads it at start-up: the file in the user-data folder.
#include "engine/platform/File.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/resources/files/GamePath.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(player_store) {
    playbox::fuzz::EnsureEngine();
    GameFrame::GamePath::Instance().FindMineGamePath();
    const std::string path = GameFrame::UserDataPrefs::FilePath();
    engine::File::CreateDirectory(engine::File::GetDirectoryName(path));
    engine::File::WriteAllBytes(path, std::span<const uint8_t>(data, size));
    GameFrame::UserDataPrefs::ResetForTests();
    GameFrame::UserDataPrefs::OnInit();
    GameFrame::UserDataPrefs::SetInt("fuzz", 1);
    GameFrame::UserDataPrefs::OnSave();
    // Files kept aside would pile up over a run.
    for (const std::string& f : engine::File::GetFiles(engine::File::GetDirectoryName(path), "*.corrupt-*"))
        engine::File::Delete(f);
    return 0;
}

FUZZ_SEEDS(player_store) {
    using playbox::fuzz::Bytes;
    return {Bytes(R"({"UserDataList":[{"Key":"LoginUserID","StrVar":"u1","IntVar":0,"FloatVar":0},)"
                  R"({"Key":"coins","StrVar":null,"IntVar":5,"FloatVar":0.5}]})"),
            Bytes(R"({"UserDataList":[{"Key":"a","IntVar":1},{"Key":"b","IntVar":2)")};
}
