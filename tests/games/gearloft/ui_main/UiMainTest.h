#pragma once
// UiMainTest: Gearloft running on the real assets with the native switches scripted, and helpers
// to open the main-screen windows, count log lines and listen to messages.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "framework/ui/UIModule.h"
#include "sdk/bridge/SDKOpenFunction.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::UI {
class MainSceneFunUI;
}

namespace Proj_Gearloft::testing {

class UiMainTest : public GearloftGameTest {
protected:
    void SetUp() override;
    static std::shared_ptr<UIModule> Ui();
    static std::shared_ptr<UI::MainSceneFunUI> Bar();
    template <class T>
    std::shared_ptr<T> OpenWindow(engine::BoxArray args = {}) {
        auto window = Ui()->Show<T>(std::move(args));
        EXPECT_TRUE(StepUntil([&] { return window && window->viewObject; }));
        StepFrames(40);  // past the opening fade
        return window;
    }
    bool IsOpen(const std::string& name);
    bool Closed(const std::string& name);
    int Lines(std::string_view text);
    // Counts the messages sent under `key` and keeps the last payload.
    void Listen(const std::string& key);
    void Video(bool on);

    std::set<SDKOpenFunction> open;
    std::map<std::string, int> sent;
    std::map<std::string, engine::BoxArray> last;
};

}  // namespace Proj_Gearloft::testing
