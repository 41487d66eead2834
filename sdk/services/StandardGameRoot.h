#pragma once
// StandardGameRoot: a game's root with what every game's root shares: its configuration set
// (SdkConfigGameRoot), the class-wide "player is inside the game" flag `EnterGame`, the name it
// takes when no launcher named it, and its three procedures, registered in order, the first one
// entered when the game starts.
//
//   class MineGameMain : public GameFrame::StandardGameRoot<ConfigMgr, ProcedurePreLoad,
//                                                           ProcedureStarGame, ProcedureExitGame> {
//   public:
//       MineGameMain() : StandardGameRoot("DwPuzzle") {}
//   };
#include <memory>
#include <string>
#include <utility>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/ProcedureManager.h"
#include "sdk/services/SdkGameRoot.h"

namespace GameFrame {

template <class Config, class PreLoad, class Start, class Exit>
class StandardGameRoot : public SdkConfigGameRoot<Config> {
public:
    static inline bool EnterGame = false;

protected:
    explicit StandardGameRoot(std::string defaultAppName) : defaultAppName_(std::move(defaultAppName)) {}

    std::string DefaultAppName() const override { return defaultAppName_; }
    bool& EnterGameFlag() override { return EnterGame; }
    void RegisterProcedure() override {
        this->RegisterProcedures({std::make_shared<PreLoad>(), std::make_shared<Start>(), std::make_shared<Exit>()});
    }
    void StartFirstProcedure() override {
        GameFrameEntry::GetModule<ProcedureManager>()->template StartProcedure<PreLoad>();
    }

private:
    std::string defaultAppName_;
};

}  // namespace GameFrame
