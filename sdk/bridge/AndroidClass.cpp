#include "sdk/bridge/AndroidClass.h"

#include <optional>

#include "engine/core/StaticState.h"

namespace GameFrame {
namespace {

std::optional<engine::AndroidJavaObject> gameAct, baseActivity, adsTemplate, adsView, payTemplate;

const engine::AndroidJavaObject& Handle(std::optional<engine::AndroidJavaObject>& slot,
                                        const char* className) {
    if (!slot) slot.emplace(className);
    return *slot;
}

}  // namespace

const engine::AndroidJavaObject& AndroidClass::GameActHelper() {
    return Handle(gameAct, GameActHelperName);
}
const engine::AndroidJavaObject& AndroidClass::BaseActivityHelper() {
    return Handle(baseActivity, BaseActivityHelperName);
}
const engine::AndroidJavaObject& AndroidClass::AdsManagerTemplate() {
    return Handle(adsTemplate, AdsManagerTemplateName);
}
const engine::AndroidJavaObject& AndroidClass::Cocos2dxAdsViewHelper() {
    return Handle(adsView, Cocos2dxAdsViewHelperName);
}
const engine::AndroidJavaObject& AndroidClass::PayManagerTemplate() {
    return Handle(payTemplate, PayManagerTemplateName);
}

void AndroidClass::ResetForTests() {
    gameAct.reset();
    baseActivity.reset();
    adsTemplate.reset();
    adsView.reset();
    payTemplate.reset();
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::AndroidClass::ResetForTests)
