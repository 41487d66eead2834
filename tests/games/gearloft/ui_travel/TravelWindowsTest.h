#pragma once
// TravelWindowsTest: the Gearloft root running on the real assets, with helpers for the car
// show, travel and map windows: open a window by class and wait for its view, read report
// lines, script the video switches.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "sdk/bridge/SDKOpenFunction.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::testing {

class TravelWindowsTest : public GearloftGameTest {
protected:
    void SetUp() override;
    template <class W>
    std::shared_ptr<W> Open(engine::BoxArray args = {}) {
        auto ui = GameFrameEntry::GetModule<UIModule>();
        auto window = ui->Show<W>(std::move(args));
        EXPECT_TRUE(window);
        if (!window) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return window->viewObject && window->IsVisible(); }, 300)) << "the view never loaded";
        StepFrames(2);
        return window;
    }
    template <class W>
    std::shared_ptr<W> Window() {
        return GameFrameEntry::GetModule<UIModule>()->GetUI<W>();
    }
    template <class W>
    bool Closed() {
        return StepUntil([this] { return !Window<W>(); }, 300);
    }
    int Lines(std::string_view text);
    // Reports reach the analytics service as "--label[<event>]" (the native layer logs the call
    // a second time, without the dashes).
    int Reports(const std::string& event);
    void Listen(const std::string& key);
    // Script the video switches: videos on and (optionally) one ready.
    void Videos(bool on, bool ready);

    std::set<SDKOpenFunction> open;
    std::map<std::string, int> sent;
};

}  // namespace Proj_Gearloft::testing
