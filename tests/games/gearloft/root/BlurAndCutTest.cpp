// The blurred backdrops of the popups and the clipped glows of the task lists, as the shipped
// windows carry them.
#include <memory>
#include <vector>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/effect/Cut.h"
#include "games/gearloft/core/effect/GaussPanelScript.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/ui/reward/PubRewardPopUI.h"
#include "games/gearloft/ui/welfare/TaskWindows.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::testing {
namespace {

using BlurAndCutTest = GearloftGameTest;

TEST_F(BlurAndCutTest, RewardPopupBlursBehindItselfAndFadesTheBlurOnClose) {
    EnterGearloft();
    FinishTutorial();
    std::vector<RewardItemData> rewards{RewardItemData(ItemConst::diamond, engine::Box(5))};
    ItemsControl::openRewardWindow(rewards, PlayFunc::Normal);
    auto ui = GameFrameEntry::GetModule<UIModule>();
    std::shared_ptr<UI::MainMenu::PubRewardPopUI> popup;
    // The window object can exist before its view has loaded, so the wait asks for both. The found
    // window stays in popup for the checks that follow.
    ASSERT_TRUE(StepUntil([&] {
        popup = ui->GetUI<UI::MainMenu::PubRewardPopUI>();
        return popup && popup->viewObject;
    }, 300));
    StepFrames(3);
    auto mask = popup->viewObject->transform()->Find("imgMask");
    ASSERT_TRUE(mask);
    auto blur = mask->gameObject()->GetComponent<Gauss::GaussPanelScript>();
    ASSERT_TRUE(blur);
    // The script refers to its window weakly, so it has to be locked before the two pointers can
    // be compared, and the blur does not keep a closed popup alive.
    EXPECT_EQ(blur->baseUI.lock(), popup);
    ASSERT_TRUE(blur->image && blur->image->material);
    // The backdrop has its own copy of the game's blur material, at full strength.
    EXPECT_NE(blur->image->material, Player::PlayerControl::I().gaussMat);
    // Taken before the close, because this reference keeps the material readable even if the
    // popup's view is gone by the time the faded value is checked.
    engine::Ref<engine::Material> material = blur->image->material;
    EXPECT_FLOAT_EQ(material->GetFloat("_Size"), Gauss::GaussPanelScript::kFullBlur);
    popup->CloseSelf();
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Size"), 0.0f);
}

TEST_F(BlurAndCutTest, TaskListGlowIsClippedToItsOwnListsBand) {
    EnterGearloft();
    FinishTutorial();
    auto ui = GameFrameEntry::GetModule<UIModule>();
    // Both windows derive from TaskListUI, so one set of checks runs on each of them through the
    // base pointer.
    for (bool achievements : {true, false}) {
        SCOPED_TRACE(achievements);
        std::shared_ptr<UI::MainMenu::TaskListUI> list;
        if (achievements) {
            list = ui->Show<UI::MainMenu::AchievementUI>();
        } else {
            list = ui->Show<UI::MainMenu::DailyTaskUI>();
        }
        ASSERT_TRUE(StepUntil([&] { return list->viewObject && list->Content; }, 300));
        StepFrames(5);
        auto effects = GameFrameEntry::GetModule<EffectModule>();
        // The effect hangs under the scrolling content, and its object arrives some frames later.
        // The uid is what the test keeps, and it looks the effect up again on each read.
        const int uid = effects->Show(12015, engine::Vector3(), list->Content->transform());
        ASSERT_TRUE(StepUntil([&] {
            auto effect = effects->Get(uid);
            return effect && effect->effectObject;
        }, 120));
        StepFrames(3);
        auto cut = effects->Get(uid)->effectObject->GetComponent<Cut>();
        ASSERT_TRUE(cut);
        EXPECT_FLOAT_EQ(cut->top, list->GetTop());
        EXPECT_FLOAT_EQ(cut->bottom, list->GetBottom());
        // Without this, a band never filled in, with both edges at the same value, would pass the
        // two comparisons above.
        EXPECT_NE(cut->top, cut->bottom);
        ASSERT_TRUE(cut->m_rectTrans);
        // The clipping rectangle has to be the viewport, which stays in place, and not the
        // content, which moves as the list scrolls.
        EXPECT_EQ(cut->m_rectTrans->gameObject(), list->ScrollView->viewport->gameObject());
        ASSERT_FALSE(cut->m_materialList.empty());
        ASSERT_TRUE(cut->m_materialList.front());
        // The band also has to reach the material: the y component of _Area carries the list's
        // bottom edge.
        EXPECT_EQ(cut->m_materialList.front()->GetVector("_Area").y, list->GetBottom());
        EXPECT_TRUE(effects->Get(uid)->effectObject->activeSelf());
        // The effect and then all windows go before the next pass, so the daily list is measured
        // with no achievement window left open.
        effects->Close(uid);
        ui->CloseAllNow();
        StepFrames(2);
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing
