#pragma once
// SdkGameRoot: the game-root sequence (GameRootBase) with its native calls answered by the SDK
// layer: the bridge is started on creation, the native layer hears that the engine game has
// started and which game it is, analytics hear that the game was entered, and the purchase
// procedure is dropped on exit. Every game's root derives from this.
#include "framework/launch/GameRootBase.h"

namespace GameFrame {

class SdkGameRoot : public GameRootBase {
protected:
    void InitSDK() override;
    void NotifyGameStart() override;
    void SetNativeGameId(int id) override;
    void ReportStartMineGame() override;
    void CloseIapProcedure() override;
    // Analytics send both the old and the new events from now on.
    static void UseAllReports();
};

// A root whose configuration set is the singleton `Config::Instance()`: it answers whether the
// tables are in (`IsInitialize`), takes the bundle (`SetConfigABRes`, `Initialize`) and holds
// the language, audio and effect tables.
template <class Config>
class SdkConfigGameRoot : public SdkGameRoot {
protected:
    bool IsConfigInitialize() override { return Config::Instance().IsInitialize; }
    void InstallConfig(std::shared_ptr<ResourcesInfo> bundle) override {
        Config::Instance().SetConfigABRes(std::move(bundle));
        Config::Instance().Initialize();
    }
    void SetTableData() override { SetConfigTables(Config::Instance()); }
};

}  // namespace GameFrame
