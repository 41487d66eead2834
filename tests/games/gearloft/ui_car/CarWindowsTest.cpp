// CarWindowsTest: the car-state, log, message and touch helpers.
#include "tests/games/gearloft/ui_car/CarWindowsTest.h"

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/input/InputManager.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/EffectModule.h"
#include "games/gearloft/economy/CarTypeControl.h"

namespace Proj_Gearloft::testing {

// Gives window tests their shortcuts into the running game: modules are looked up on each call,
// car records are changed in place, and log lines and messages are counted for later comparison.
std::shared_ptr<UIModule> CarWindowsTest::Ui() { return GameFrameEntry::GetModule<UIModule>(); }

std::shared_ptr<CarTypeItemData> CarWindowsTest::Car(int32_t carId, int32_t quality, int chips) {
    auto car = CarTypeControl::I().GetCarTypeDataByConfigId(carId);
    EXPECT_TRUE(car) << carId;
    // A missing car fails the test here, but the caller still gets a detached empty record it can
    // dereference.
    if (!car) return std::make_shared<CarTypeItemData>();
    car->qualityId = quality;
    car->chipList->assign(static_cast<size_t>(chips), 0);
    return car;
}

int CarWindowsTest::Lines(std::string_view text) {
    int n = 0;
    // Counts matching lines, not occurrences: two hits in one line add 1.
    for (const auto& line : log().lines()) n += line.text.find(text) != std::string::npos;
    return n;
}

void CarWindowsTest::Listen(const std::string& key) {
    // Counting starts at this call; a key not sent since then reads 0 from the map.
    MsgDispatcher::AddEventListener(key, MsgDispatcher::EventHandler([this, key](const engine::BoxArray*) { ++sent[key]; }));
}

std::string CarWindowsTest::Text(const std::string& key) { return GameFrameEntry::GetModule<LangModule>()->Get(key); }

void CarWindowsTest::TouchBegin() { InputManager::Instance()->TouchBeginEvent.Invoke(10.0f, 10.0f); }

void CarWindowsTest::TouchEnd() { InputManager::Instance()->TouchEndEvent.Invoke(10.0f, 10.0f); }

}  // namespace Proj_Gearloft::testing
