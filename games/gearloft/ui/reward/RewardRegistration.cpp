/*
 * Connects the reward popup to the item and plane controllers by filling their static hooks. The
 * hooks that open the popup go through OpenRewards, which boxes the list, the source and an
 * optional callback as window arguments. The buffer hook only adds to a popup that already exists,
 * and openedByLastCall tells it whether the list it receives is already on screen.
 */
#include "games/gearloft/ui/reward/RewardRegistration.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/ui/reward/PubRewardPopUI.h"
#include "games/gearloft/world/PlaneControl.h"

namespace Proj_Gearloft::UI {

namespace {

using MainMenu::PubRewardPopUI;

// Opens the popup (or finds the open one, which keeps its own rewards).
void OpenRewards(const std::vector<RewardItemData>& list, PlayFunc func, std::function<void()> grant) {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (!ui) {
        GameFrame::CLog::Error("没有窗口模块，奖励弹窗无法打开");
        return;
    }
    // Must be read before Show, after which the popup exists either way.
    const bool wasOpen = ui->GetUI<PubRewardPopUI>() != nullptr;
    auto rewards = std::make_shared<std::vector<RewardItemData>>(list);
    engine::BoxArray args{engine::Box(rewards), engine::Box(func)};
    // The third argument is present only when there is a callback, so the popup can receive two or
    // three arguments.
    if (grant) args.push_back(engine::Box(std::move(grant)));
    auto popup = ui->Show<PubRewardPopUI>(std::move(args));
    if (popup) popup->openedByLastCall = !wasOpen;
}

}  // namespace

void RegisterRewardWindows() {
    engine::RegisterTypes<MainMenu::PubRewardPopUI, MainMenu::AirborneSupplyUI>();
}

void InstallRewardWindowHooks() {
    ItemsControl::openRewardWindow = [](const std::vector<RewardItemData>& list, PlayFunc func) {
        OpenRewards(list, func, {});
    };
    ItemsControl::openRewardWindowWithVideo = [](const std::vector<RewardItemData>& list, PlayFunc func,
                                                 std::function<void()> onVideoWatched) {
        OpenRewards(list, func, std::move(onVideoWatched));
    };
    ItemsControl::addRewardBuffer = [](const std::vector<RewardItemData>& list, PlayFunc func) {
        auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
        auto popup = ui ? ui->GetUI<PubRewardPopUI>() : nullptr;
        if (!popup) return;
        // Straight after the call that opened this popup, the list is that delivery's own, shown
        // already. Otherwise it is another delivery (even of equal rewards): it waits its turn.
        const bool shown = popup->openedByLastCall && !popup->isDisposed;
        // The mark is good for one call. After a fresh open the first list is dropped as already
        // shown, and a second one is queued. If the popup was open before, the mark is false and
        // even the first list is queued.
        popup->openedByLastCall = false;
        if (shown) return;
        popup->AddBuffer(std::make_shared<std::vector<RewardItemData>>(list), func);
    };
    PlaneControl::Hooks::openRewardWindow = [](const std::vector<RewardItemData>& list, PlayFunc func,
                                                std::function<void()> grant) { OpenRewards(list, func, std::move(grant)); };
}

}  // namespace Proj_Gearloft::UI
