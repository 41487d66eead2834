/*
 * Forwards window requests to the UIModule, which is looked up afresh on each call, so nothing is
 * cached here and a module that appears later is picked up. Of the four calls only Open logs a
 * missing module.
 */
#include "games/brov3d/game/BrovWindows.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "games/brov3d/game/LogText.h"

namespace Proj_Brov3D {

std::shared_ptr<GameFrame::BaseUI> BrovWindows::Open(const std::string& name, engine::BoxArray args) {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (!ui) {
        GameFrame::CLog::Log(Cat("Brov3D: 无窗口模块,未打开 ", name));
        return nullptr;
    }
    return ui->Open(NameSpace, name, std::move(args));
}

void BrovWindows::Close(const std::string& name) {
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) ui->CloseForName(name);
}

bool BrovWindows::IsOpen(const std::string& name) {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    return ui && ui->GetUI(name) != nullptr;
}

std::shared_ptr<GameFrame::BaseUI> BrovWindows::Shown(const std::string& name) {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    auto window = ui ? ui->GetUI(name) : nullptr;
    // Stricter than IsOpen: a window the module already knows but whose view is not built, or
    // which is disposed, counts as open there yet is not returned here.
    if (!window || !window->viewObject || window->m_isDispose) return nullptr;
    return window;
}

}  // namespace Proj_Brov3D
