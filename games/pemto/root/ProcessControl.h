#pragma once
// The ball game's channel process: one row of ChannelProcedureConfig chosen at start-up from the
// app's A/B channel and the release platform, and the switches the play logic and windows ask.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/kernel/core/APPInfo.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/pemto/logic/Config.h"

namespace Proj_pemto::Process {

enum class ABChannelType { NOAB = -1, channelA = 0, channelB = 1, channelC = 2 };
enum class ConfigMode { ConfigA = 1, ConfigB = 2, ConfigC = 3 };
enum class RangePointMode { Random = 1, ThreeExist = 2 };
enum class LevelInsertAdMode { Level = 1, Target_Compound = 2 };
enum class StartBlockMode { Normal = 1, StartBlock = 2 };
enum class CollectionMode { Normal = 1, Collection_Nelt3D = 2 };
enum class DealOverLine { Fail = 1, NoEffect = 2 };
enum class FunctionSwift { Open = 1, Close = 2 };
enum class CoinType { NormalCoin = 1, EnergyCoin = 2 };

namespace ProcessConst {
// The process row of a channel on a platform. A channel outside the known ones, a platform
// without a channel row or a process id without a row never yields nothing: the platform's
// default (no-AB) process is taken, else the first process row, else a neutral row; each
// fallback is logged as an error.
ChannelProcedureConfig GetChannelProcedureConfig(ABChannelType aBChannelId, GameFrame::EReleasePlatform eReleasePlatform);
std::string ChannelName(ABChannelType type);
std::string PlatformName(GameFrame::EReleasePlatform platform);
}  // namespace ProcessConst

class ProcessControl : public GameFrame::ControlBase<ProcessControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override { ABProcess_IsReadyStartBlock = false; }
    void Updata(float, float) override {}
    void OnDispose() override {}

    // Chooses procedureConfig from the app channel and the release platform.
    void InitProcedure();
    void InitProcedure(ABChannelType channel, GameFrame::EReleasePlatform platform, bool designModeOpen);

    bool ABProcess_IsOpenCollection() const;
    CoinType ABProcess_CoinType() const;
    int ABProcess_StartTarget(int baseTargetBallId) const;
    bool ABProcess_StartBlock();
    bool ABProcess_CountRestrictIsOpen() const;
    bool ABProcess_OverLineIsEnd() const;
    bool ABProcess_IsHaveStartProp() const;
    // Opens the level-pass window unless the channel puts no reward window at a level pass; true
    // when it did.
    bool ABProcess_LevelPass_ShowReward() const;
    // The merge form of the level-pass window, for a ball with a merge reward, where the channel
    // rewards merges rather than levels.
    void ABProcess_Compound_ShowReward(int ballPointId) const;
    void ABProcess_Target_ShowReward() const {}
    // The next-ball pick by the channel's range-point mode: a ball number.
    int ABProcess_GetRandomPoint() const;

    ChannelProcedureConfig procedureConfig;
    bool ABProcess_IsReadyStartBlock = false;
    bool activeUpdate = true;
};

}  // namespace Proj_pemto::Process
