#pragma once
// GameChannelCtr: which variant of the level tables the app uses (the stored preference
// "Proj_Brov3D_LevelConfig": 0 A, 1 B, 2 C). Play always reads table A; the variant selects the
// table of ConfigHelper::GetLevelSetting and of the developer level check.
#include <array>
#include <string>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Brov3D {

class GameChannelCtr : public GameFrame::ControlBase<GameChannelCtr>, public GameFrame::IControl {
public:
    static constexpr const char* PrefKey = "Proj_Brov3D_LevelConfig";

    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    // The stored variant as read on first use, unclamped.
    int ChannelId();
    // "LevelDataA", "LevelDataB" or "LevelDataC" by the stored variant clamped to 0..2.
    std::string GetChannelLevelFileName();

    bool IsMoreChannelMode = false;

private:
    void InitGameChannel();
    bool activeUpdate_ = false;
    bool mInit = false;
    int mChannelId = -1;
    std::array<const char*, 3> mFileNames{"LevelDataA", "LevelDataB", "LevelDataC"};
    int mFileIndex = 0;
};

}  // namespace Proj_Brov3D
