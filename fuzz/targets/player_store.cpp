// The player store as the app reads it at start-up: the file in the user-data folder. A read of
// its record reported clean must agree with an independent parser's reading of the file.
#include "engine/platform/File.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/resources/files/GamePath.h"
#include "framework/kernel/data/UserVariable.h"
#include "framework/resources/json/Json.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ReadCheck.h"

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
    const std::string_view text = playbox::fuzz::AsText(data, size);
    GameFrame::Json::ReadReport report;
    std::optional<GameFrame::UserData> record = GameFrame::Json::ToObject<GameFrame::UserData>(text, report);
    if (record && report.clean()) playbox::fuzz::CheckCleanRead(engine::ValueInfoOf<GameFrame::UserData>(), &*record, text);
    // Files kept aside would pile up over a run.
    for (const std::string& f : engine::File::GetFiles(engine::File::GetDirectoryName(path), "*.corrupt-*"))
        engine::File::Delete(f);
    return 0;
}

FUZZ_SEEDS(player_store) {
    using playbox::fuzz::Bytes;
    return {Bytes(R"({"UserDataList":[{"Key":"LoginUserID","StrVar":"u1","IntVar":0,"FloatVar":0},)"
                  R"({"Key":"coins","StrVar":null,"IntVar":5,"FloatVar":0.5}]})"),
            Bytes(R"({"UserDataList":[{"Key":"a","IntVar":1},{"Key":"b","IntVar":2)"),
            // Shapes the writer never writes: a list that is no array, a null entry, a repeated key.
            Bytes(R"({"UserDataList":7})"),
            Bytes(R"({"UserDataList":[null,{"Key":"a","StrVar":null,"IntVar":1,"FloatVar":0}]})"),
            Bytes(R"({"UserDataList":[{"Key":"a","StrVar":null,"IntVar":1,"IntVar":2,"FloatVar":0}]})")};
}
