#pragma once
// APPInfo: the release platform of the app.
#include "engine/reflect/Reflect.h"

namespace GameFrame {

enum class EReleasePlatform { RPAndroid = 1, RPGoogle = 2, RPIOS = 3 };
REFLECT_ENUM(EReleasePlatform, "GameFrame.EReleasePlatform", RPAndroid, RPGoogle, RPIOS)

class APPInfo {
public:
    static EReleasePlatform releasePlatform() { return EReleasePlatform::RPAndroid; }
    static void InitAppInfo();
};

}  // namespace GameFrame
