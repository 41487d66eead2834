#pragma once
// CarWindowsTest: Gearloft running on the packed real assets, with helpers to set car states,
// open the car windows by class and count log lines and messages.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/UIModule.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft {
struct CarTypeItemData;
}

namespace Proj_Gearloft::testing {

class CarWindowsTest : public GearloftGameTest {
protected:
    static std::shared_ptr<UIModule> Ui();
    // The stored state of a car, set to `quality` with `chips` chips.
    static std::shared_ptr<CarTypeItemData> Car(int32_t carId, int32_t quality, int chips = 0);
    // Opens window T by class and waits until its view is bound.
    template <class T>
    std::shared_ptr<T> Open(engine::BoxArray args) {
        auto window = Ui()->Show<T>(std::move(args));
        EXPECT_TRUE(window);
        if (!window) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(window->viewObject); }, 300));
        // Past the open animation, when the close button and touch listeners are bound.
        StepFrames(30);
        return window;
    }
    template <class T>
    static std::shared_ptr<T> Window() {
        return Ui()->GetUI<T>();
    }
    int Lines(std::string_view text);
    void Listen(const std::string& key);
    static std::string Text(const std::string& key);
    template <class... Args>
    static std::string Format(const std::string& key, const Args&... args) {
        return GameFrameEntry::GetModule<LangModule>()->GetFormat(key, args...);
    }
    static void TouchBegin();
    static void TouchEnd();

    std::map<std::string, int> sent;
};

}  // namespace Proj_Gearloft::testing
