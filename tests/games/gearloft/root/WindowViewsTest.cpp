// Every window of the game opened in the running game: its view binds each element the window
// asks for by name (a missing outlet leaves the window blank and logs an error).
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::testing {
namespace {

class WindowViewsTest : public GearloftGameTest {};

TEST_F(WindowViewsTest, EveryWindowFindsTheElementsItBinds) {
    EnterGearloft();
    auto ui = GameFrameEntry::GetModule<UIModule>();
    ASSERT_TRUE(ui);
    std::vector<const engine::TypeInfo*> windows;
    for (const engine::TypeInfo* type : engine::TypeRegistry::DerivedFrom(engine::TypeOf<BaseUI>())) {
        // Bases shared by several windows are not windows of their own.
        if (type->FullName().starts_with("Proj_Gearloft.") && engine::TypeRegistry::DerivedFrom(*type).empty()) {
            windows.push_back(type);
        }
    }
    ASSERT_GT(windows.size(), 30u);
    for (const engine::TypeInfo* type : windows) {
        const size_t before = log().lines().size();
        auto window = ui->Open(std::string(type->Namespace()), std::string(type->Name()));
        ASSERT_TRUE(window) << type->FullName();
        EXPECT_TRUE(StepUntil([&] { return window->viewObject || !ui->GetUI(std::string(type->Name())); }, 300))
            << type->FullName();
        StepFrames(5);
        const auto& lines = log().lines();
        for (size_t i = before; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text.find("未找到对象"), std::string::npos) << type->FullName() << ": " << lines[i].text;
        }
        ui->CloseAllNow();
        StepFrames(2);
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing
