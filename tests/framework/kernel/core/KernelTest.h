/*
 * Clears the kernel's static state on both sides of a test, so that what one test registers does
 * not leak into the next. The engine is set up before the first reset and torn down after the last
 * one, so both resets run while it exists.
 */
#pragma once
// KernelTest: a fresh engine plus a kernel with no modules, listeners, hooks or handles.
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "tests/support/EngineTest.h"

namespace GameFrame::testing {

class KernelTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetKernel();
    }
    void TearDown() override {
        ResetKernel();
        EngineTest::TearDown();
    }
    static void ResetKernel() {
        GameFrameEntry::ResetForTests();
        GameFrameHooks::ResetForTests();
        MsgDispatcher::ClearEvent();
        UpdateManager::ResetForTests();
        AppSetting::ResetForTests();
        CLog::ResetForTests();
    }
};

}  // namespace GameFrame::testing
