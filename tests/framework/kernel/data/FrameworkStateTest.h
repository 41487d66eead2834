#pragma once
// A fresh engine plus fresh framework statics (paths, store, models, settings, log switch) for
// every test, so no test sees another's leftovers.
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/files/GamePath.h"
#include "tests/support/EngineTest.h"

namespace GameFrame::testing {

class FrameworkStateTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetAll();
    }
    void TearDown() override {
        ResetAll();
        EngineTest::TearDown();
    }
    static void ResetAll() {
        AppSetting::ResetForTests();
        GameConst::ResetForTests();
        CLog::ResetForTests();
        MsgDispatcher::ClearEvent();
        GamePath::ResetForTests();
        // No one logged in until a test says so (the player store installs the real source).
        GamePath::SetLoginUserIdSource([] { return std::string(); });
        UserDataPrefs::ResetForTests();
        GlobalData::ResetForTests();
        DataManagerPool::ResetForTests();
        // The app installs the running game's login procedure; none unless a test installs one.
        DataManagerBase::loginProcedureSource = []() -> LoginDataLink* { return nullptr; };
    }
};

}  // namespace GameFrame::testing
