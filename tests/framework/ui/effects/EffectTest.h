#pragma once
// EffectTest: the window module's world (UiTest) plus effect views packed under "Effect/", the
// effect module started with a table of rows, and helpers to wait for an effect's view.
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/SortingLayer.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/effects/BaseEffect.h"
#include "framework/ui/effects/EffectRenderer.h"
#include "tests/framework/ui/UiTest.h"

namespace GameFrame::testing {

// An effect view: a renderer on the view, a nested canvas of order 2 with a renderer inside.
inline constexpr const char* kEffectView = R"({"name":"Fx","components":[{"type":"EffectRenderer"}],
  "children":[{"name":"Inner","components":[{"type":"Canvas","fields":{"sortingOrder":2}}],
               "children":[{"name":"Spark","components":[{"type":"EffectRenderer"}]}]}]})";

class EffectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        BaseEffect::ResetForTests();
        engine::SortingLayer::SetLayers({"Default", "UIWindow", "UITip", "Top"});
    }
    void TearDown() override {
        engine::SortingLayer::Reset();
        BaseEffect::ResetForTests();
        UiTest::TearDown();
    }

    void WriteEffect(const std::string& path) { WriteView("Effect/" + path, kEffectView); }
    void AddRow(int id, int type, const std::string& res, double duration) {
        auto row = std::make_shared<EffectData>();
        row->id = id;
        row->type = type;
        row->res = res;
        row->duration = duration;
        (*table_)[id] = row;
    }
    // Packs the views, starts the window module and the effect module, and hands it the table.
    void StartEffects() {
        WriteStandardViews();
        StartUI();
        ASSERT_TRUE(InitModule(fx()));
        fx()->SetEffectData(table_);
    }
    std::shared_ptr<EffectModule> fx() { return GameFrameEntry::GetModule<EffectModule>(); }

    bool WaitForView(const std::shared_ptr<BaseEffect>& effect) {
        return RunUntil([effect] { return effect && effect->effectObject; });
    }
    bool WaitForView(int uid) { return WaitForView(fx()->Get(uid)); }

    std::shared_ptr<EffectTable> table_ = std::make_shared<EffectTable>();
};

}  // namespace GameFrame::testing
