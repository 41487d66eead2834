#pragma once
// MineGameMain: the root of the ball game. The shared game-root sequence (GameRootBase) starts
// it; what is the ball game's own is here: its loading window, its tables (with the channel
// tables), its heavier physics and sharper shadows, the procedures and the seven controllers.
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "sdk/services/SdkGameRoot.h"

namespace Proj_pemto {

class MineGameMain : public GameFrame::SdkGameRoot {
public:
    static inline bool EnterGame = false;
    // The tables outlive the root: a second entry in one run skips the bundle load.
    static inline bool ConfigLoaded = false;

    // Played without the launcher, the game offers its Chinese and English texts.
    MineGameMain() { langLibrary = GameFrame::LocalELangLibrary::ZH_CN | GameFrame::LocalELangLibrary::EN; }

    REFLECT(MineGameMain, "Proj_pemto.MineGameMain", void, FIELD(gameId))

protected:
    std::string DefaultAppName() const override { return "Proj_pemto"; }
    bool& EnterGameFlag() override { return EnterGame; }
    bool IsConfigInitialize() override { return ConfigLoaded; }
    void InstallConfig(std::shared_ptr<GameFrame::ResourcesInfo> bundle) override;
    std::string ConfigBundleName() const override { return "Data/Config"; }
    std::string LayerCollisionMatrixName() const override { return "Data/LayerCollisionMatrix.bytes"; }
    engine::Routine OpenLoadingUI(std::function<void()> loadOver) override;
    GameFrame::GameProjectSettings ProjectSettings() const override;
    void MnieGameProjectSetting() override;
    void RegisterProcedure() override;
    void SetTableData() override;
    void AddOtherLangData(GameFrame::LangModule::LangTable& table) override;
    void RegisterLogicCtr() override;
    void StartFirstProcedure() override;
};

}  // namespace Proj_pemto
