#pragma once
// Adjustor: the developer settings component of the game's root (debug mode, A/B test and a
// channel). No part of the game reads them: the channel in use is the one the process table
// fixes. The enabled component is the shared instance; Instance() makes a bare one on its own
// object when there is none.
//
//   DwPuzzle::Adjustor::Instance()->debugModel = true;
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "games/dwpuzzle/Consts.h"

namespace DwPuzzle {

class Adjustor : public engine::Behaviour {
public:
    bool debugModel = false;
    bool isABTest = false;
    ProcessConst::ChannelType channelType = ProcessConst::ChannelType::NoAB;

    static engine::Ref<Adjustor> Instance();
    // The shared instance as it is; empty while none is enabled.
    static engine::Ref<Adjustor> Shared() { return instance_; }
    static void ResetForTests() { instance_ = {}; }

    REFLECT(Adjustor, "DwPuzzle.Adjustor", void, FIELD(debugModel), FIELD(isABTest), FIELD(channelType))

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline engine::Ref<Adjustor> instance_;
};

}  // namespace DwPuzzle
