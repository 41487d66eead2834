#pragma once
// A fresh engine plus fresh path and key settings for every test.
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/files/GamePath.h"
#include "tests/support/EngineTest.h"

namespace GameFrame::testing {

class FilesTest : public engine::testing::EngineTest {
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
        GamePath::ResetForTests();
        // No one logged in until a test says so (the player store installs the real source).
        GamePath::SetLoginUserIdSource([] { return std::string(); });
    }
};

}  // namespace GameFrame::testing
