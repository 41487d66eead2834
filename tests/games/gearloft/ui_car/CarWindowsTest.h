#pragma once
// CarWindowsTest: Gearloft running on the packed real assets, with helpers to set car states,
// open the car windows by class and count log lines and messages.
#include <map>
#include <memory>
#include <string>

#include "framework/kernel/input/InputManager.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/EffectModule.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::testing {

class CarWindowsTest : public GearloftGameTest {
protected:
    static std::shared_ptr<UIModule> Ui() { return GameFrameEntry::GetModule<UIModule>(); }
    // The stored state of a car, set to `quality` with `chips` chips.
    static std::shared_ptr<CarTypeItemData> Car(int32_t carId, int32_t quality, int chips = 0) {
        auto car = CarTypeControl::I().GetCarTypeDataByConfigId(carId);
        EXPECT_TRUE(car) << carId;
        if (!car) return std::make_shared<CarTypeItemData>();
        car->qualityId = quality;
        car->chipList->assign(static_cast<size_t>(chips), 0);
        return car;
    }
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
    int Lines(std::string_view text) {
        int n = 0;
        for (const auto& line : log().lines()) n += line.text.find(text) != std::string::npos;
        return n;
    }
    void Listen(const std::string& key) {
        MsgDispatcher::AddEventListener(key, MsgDispatcher::EventHandler([this, key](const engine::BoxArray*) { ++sent[key]; }));
    }
    static std::string Text(const std::string& key) { return GameFrameEntry::GetModule<LangModule>()->Get(key); }
    template <class... Args>
    static std::string Format(const std::string& key, const Args&... args) {
        return GameFrameEntry::GetModule<LangModule>()->GetFormat(key, args...);
    }
    static void TouchBegin() { InputManager::Instance()->TouchBeginEvent.Invoke(10.0f, 10.0f); }
    static void TouchEnd() { InputManager::Instance()->TouchEndEvent.Invoke(10.0f, 10.0f); }

    std::map<std::string, int> sent;
};

}  // namespace Proj_Gearloft::testing
