#pragma once
// VideoBtnData: one row of a game's video-button table: how a rewarded-video button with
// this id plays, shows and reports.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflect.h"
#include "sdk/bridge/VideFlag.h"

namespace GameFrame {

// How a video button follows video readiness: Condition shows it only while a video is
// ready; SingleShow and MultipleShow always show it in its ready or not-ready state,
// MultipleShow also reporting its display again after each video.
enum class BtnShowType { Condition = 0, SingleShow = 1, MultipleShow = 2 };
REFLECT_ENUM(BtnShowType, "GameFrame.BtnShowType", Condition, SingleShow, MultipleShow)

struct VideoBtnData {
    int32_t id = 0;
    VideFlag videFlag = VideFlag::Flag1;
    BtnShowType showType = BtnShowType::Condition;
    int32_t AudioId = 0;
    std::string Video_param1;
    std::string Video_param2;
    std::string ReportLable;

    REFLECT_ROOT(VideoBtnData, "GameFrame.VideoBtnData", FIELD(id), FIELD(videFlag), FIELD(showType), FIELD(AudioId),
                 FIELD(Video_param1), FIELD(Video_param2), FIELD(ReportLable))
};

}  // namespace GameFrame
