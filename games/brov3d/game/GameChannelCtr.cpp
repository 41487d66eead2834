/*
 * Turns a stored number into a level file name. ChannelId reads the preference once and keeps it,
 * while GetChannelLevelFileName reads it afresh at each call.
 */
#include "games/brov3d/game/GameChannelCtr.h"

#include <algorithm>

#include "engine/platform/PlayerPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/game/LogText.h"

namespace Proj_Brov3D {

void GameChannelCtr::InitGameChannel() {
    mChannelId = engine::PlayerPrefs::GetInt(PrefKey, 0);
    mInit = true;
}

int GameChannelCtr::ChannelId() {
    if (!mInit) InitGameChannel();
    return mChannelId;
}

std::string GameChannelCtr::GetChannelLevelFileName() {
    mChannelId = engine::PlayerPrefs::GetInt(PrefKey, 0);
    // Keeps the index inside the three names: 7 gives 2, LevelDataC, and -3 gives 0, LevelDataA.
    mFileIndex = std::clamp(mChannelId, 0, 2);
    GameFrame::CLog::LogByColor(engine::Color::yellow(), Cat("渠道:", mChannelId, " ,mFileIndex:", mFileIndex));
    return mFileNames[static_cast<size_t>(mFileIndex)];
}

}  // namespace Proj_Brov3D
