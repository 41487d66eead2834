// Every click target of the factory floor, tapped where the camera shows it, answers the player:
// the map's entries open their windows (or say why not), the car-show building its window and a
// stall its panel's next step.
#include <algorithm>
#include <set>
#include <vector>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Collider.h"
#include "framework/ui/ModelClick.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/world/map/MapControl.h"
#include "tests/games/gearloft/world/FloorTest.h"

namespace Proj_Gearloft::testing {
namespace {

class WorldTapTest : public FloorTest {
protected:
    void Tap(const engine::Ref<engine::GameObject>& target) {
        auto camera = engine::Camera::main();
        ASSERT_TRUE(camera);
        const engine::Vector3 p = camera->WorldToScreenPoint(target->transform()->position());
        engine::InputInjector::TouchBegin(0, {p.x, p.y});
        StepFrames(2);
        engine::InputInjector::TouchEnd(0, {p.x, p.y});
        // Some entries move the camera or load their window first.
        StepFrames(90);
    }
    static engine::Ref<engine::GameObject> FindBelow(const engine::Ref<engine::GameObject>& root, const std::string& name) {
        if (root->name() == name) return root;
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            if (auto found = FindBelow(root->transform()->GetChild(i)->gameObject(), name)) return found;
        }
        return {};
    }
    std::set<std::string> OpenWindows() {
        std::set<std::string> names;
        for (const auto& [name, window] : GameFrameEntry::GetModule<UIModule>()->UIList()) names.insert(name);
        return names;
    }
};

TEST_F(WorldTapTest, EveryEntryOfTheMapAnswersATap) {
    EnterFloor();
    FinishTutorial();
    auto ui = GameFrameEntry::GetModule<UIModule>();
    const std::set<std::string> screen = OpenWindows();
    int tapped = 0;
    // A player far enough on to have every entry: their modules are open.
    for (int32_t module : {Module::ModuleOpenConst::Sell, Module::ModuleOpenConst::CarShow, Module::ModuleOpenConst::Removal,
                           Module::ModuleOpenConst::Port}) {
        Module::ModuleOpenControl::I().GetModuleData(module)->state = Module::ModuleState::Open;
        MsgDispatcher::SendMessage(GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, module));
    }
    StepFrames(5);
    // The entries of the map model in use: the market, the car show and relocation.
    auto map = MapControl::I().map;
    ASSERT_TRUE(map);
    for (const char* entry : {"Stell", "CarShow", "Removal"}) {
        auto target = FindBelow(map, entry);
        if (!target && MapControl::I().mapParent) target = FindBelow(MapControl::I().mapParent, entry);
        if (!target) target = engine::GameObject::Find(entry);
        ASSERT_TRUE(target) << entry;
        ASSERT_TRUE(target->activeInHierarchy()) << entry;
        SCOPED_TRACE(target->name());
        Tap(target);
        ++tapped;
        std::set<std::string> opened;
        for (const auto& name : OpenWindows()) {
            if (!screen.contains(name)) opened.insert(name);
        }
        EXPECT_FALSE(opened.empty()) << "a tap opens nothing";
        for (const auto& name : opened) ui->CloseForName(name);
        StepUntil([&] { return OpenWindows() == screen; }, 240);
        // A closed window fades out before its objects go; until then it still takes the taps
        // over the floor.
        StepFrames(60);
    }
    EXPECT_EQ(tapped, 3);
}

TEST_F(WorldTapTest, ATapOnTheFirstStallOpensItsCarChoice) {
    EnterFloor();
    FinishTutorial();
    const auto before = OpenWindows();
    Tap(StallObject(1)->gameObject());
    const auto after = OpenWindows();
    EXPECT_GT(after.size(), before.size());
}

}  // namespace
}  // namespace Proj_Gearloft::testing
