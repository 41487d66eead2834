/*
 * Logs a green line, then has ProcessControl set up its data when the component awakes.
 */
#include "app/launch/DesignModel.h"

#include "engine/math/Color.h"
#include "framework/kernel/log/CLog.h"
#include "app/launch/ProcessControl.h"

namespace GameFrame {

void DesignModel::Awake() {
    CLog::LogByColor(engine::Color::green(), "申请IDFA");
    GameCollection::ProcessControl::I().InitProcessData();
}

}  // namespace GameFrame
