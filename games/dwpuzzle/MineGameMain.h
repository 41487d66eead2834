#pragma once
// MineGameMain: the root of the water-sort game. The shared game-root sequence (GameRootBase)
// starts it; what is the water-sort game's own is here: its tables, procedures and seven
// controllers, the video-button table and the channel process.
#include <memory>
#include <string>

#include "games/dwpuzzle/ConfigMgr.h"
#include "sdk/services/SdkGameRoot.h"

namespace DwPuzzle {

class MineGameMain : public GameFrame::SdkConfigGameRoot<ConfigMgr> {
public:
    static inline bool EnterGame = false;

    // Played without the launcher, the game offers its Chinese and English texts.
    MineGameMain() { langLibrary = GameFrame::LocalELangLibrary::ZH_CN | GameFrame::LocalELangLibrary::EN; }

    REFLECT(MineGameMain, "DwPuzzle.MineGameMain", void, FIELD(gameId))

protected:
    std::string DefaultAppName() const override { return "DwPuzzle"; }
    bool& EnterGameFlag() override { return EnterGame; }
    std::string ConfigBundleName() const override { return "Data/Config"; }
    void MnieGameProjectSetting() override;
    void RegisterProcedure() override;
    void AddOtherLangData(GameFrame::LangModule::LangTable& table) override;
    void RegisterLogicCtr() override;
    void StartFirstProcedure() override;
    void ReportStartMineGame() override;
    void CloseIapProcedure() override;
};

}  // namespace DwPuzzle
