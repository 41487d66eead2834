// The tutorial's supply-plane steps on the floor as a player meets them, on both phone sizes: the
// plane lands while the floor shows only its bars, its first step is touched away, and the second
// points its finger at the drawn plane and ends with a tap on the plane's picture, away from its
// middle, which hands out the supply.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Texture2D.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/guide/GuideUI.h"
#include "games/gearloft/world/PlaneControl.h"
#include "games/gearloft/world/plane/PlaneStates.h"
#include "tests/games/gearloft/world/FloorTest.h"

namespace Proj_Gearloft::testing {
namespace {

constexpr int32_t kPlaneGroup = 5;
constexpr int32_t kLandedStep = 12, kTapPlaneStep = 13;

class PlaneGuideTapTest : public FloorTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    static EGuideState State(int32_t id) { return GuideSystem::I().dataManager->Get(id)->state; }
    // A player who has played every other step of the tutorial, with the plane's module open and
    // its next flight due in a second.
    void PlayedToThePlane() {
        auto& guide = GuideSystem::I();
        for (auto& [sid, step] : guide.dataManager->dicGuides) {
            if (step->GuideList() != kPlaneGroup) step->state = EGuideState::Over;
        }
        guide.SendGuideOver();
        GameFrameEntry::GetModule<UIModule>()->CloseForName("GuideUI");
        StepFrames(10);
        Module::ModuleOpenControl::I().GetModuleData(PlaneControl::kModule)->state = Module::ModuleState::Open;
        MsgDispatcher::SendMessage(GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, PlaneControl::kModule));
        auto& plane = PlaneControl::I();
        plane.planeMgr->T0 = 1;
        plane.planeMgr->T2 = 0;
        plane.InitData();
    }
    void TapAt(const engine::Vector2& at) {
        engine::InputInjector::TouchBegin(0, at);
        StepFrames(2);
        engine::InputInjector::TouchEnd(0, at);
        StepFrames(30);
    }
    // Where a texel of the plane's picture (fractions of the picture, y up) is drawn.
    static engine::Vector2 OnPlane(float u, float v) {
        auto picture = PlaneControl::I().Plane->GetComponentInChildren<engine::SpriteRenderer>();
        const engine::Vector2 size = picture->drawnSize();
        const engine::Vector2 pivot = picture->sprite->pivot();
        const engine::Vector3 world =
            picture->transform()->localToWorldMatrix().MultiplyPoint3x4(engine::Vector3((u - pivot.x) * size.x, (v - pivot.y) * size.y, 0));
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

TEST_P(PlaneGuideTapTest, ThePlaneStepEndsWithATapOnThePlanesPicture) {
    engine::Screen::SetResolution(GetParam().first, GetParam().second);
    EnterFloor();
    PlayedToThePlane();
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<PlaneIdleState*>(PlaneControl::I().fsmState()) != nullptr; }, 1500))
        << "the plane never landed";
    ASSERT_TRUE(StepUntil([] { return State(kLandedStep) == EGuideState::Runing; }, 200)) << "no tutorial for the plane";
    auto ui = GameFrameEntry::GetModule<UIModule>();
    // The landing step ends on a touch anywhere (the first shows the whole text).
    const engine::Vector2 middle(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f);
    for (int i = 0; i < 4 && State(kLandedStep) == EGuideState::Runing; ++i) {
        StepFrames(60);
        TapAt(middle);
    }
    ASSERT_EQ(State(kLandedStep), EGuideState::Over);
    ASSERT_TRUE(StepUntil([] { return State(kTapPlaneStep) == EGuideState::Runing; }, 200));
    auto guide = ui->GetUI<UI::GuideUI>();
    ASSERT_TRUE(StepUntil([&] { return guide && guide->presentGuideData && guide->presentGuideData->SID == kTapPlaneStep; }, 200));
    StepFrames(30);

    // The finger's tip is on the drawn plane.
    const engine::Vector3 tip = guide->ImgFocus->position();
    const engine::Vector2 low = OnPlane(0, 0), high = OnPlane(1, 1);
    EXPECT_TRUE(tip.x > low.x && tip.x < high.x && tip.y > low.y && tip.y < high.y)
        << "the finger points at " << tip.x << "," << tip.y << ", the plane is drawn from " << low.x << "," << low.y << " to "
        << high.x << "," << high.y;

    // A tap on the plane's tail fin, drawn at the picture's upper right.
    const engine::Vector2 fin = OnPlane(0.85f, 0.7f);
    auto picture = PlaneControl::I().Plane->GetComponentInChildren<engine::SpriteRenderer>();
    const engine::Rect texels = picture->sprite->rect();
    ASSERT_GT(picture->sprite->texture()->GetPixel(static_cast<int>(texels.x + 0.85f * texels.width),
                                                   static_cast<int>(texels.y + 0.7f * texels.height)).a, 0.5f)
        << "the tap would miss the drawn fin";
    std::vector<engine::UI::RaycastResult> over;
    engine::UI::EventSystem::current()->RaycastAll(fin, over);
    EXPECT_TRUE(over.empty()) << over.front().gameObject->name() << " lies over the plane's fin";
    const engine::BigInteger gold = Player::PlayerControl::I().glods();
    TapAt(fin);
    EXPECT_EQ(State(kTapPlaneStep), EGuideState::Over) << "the tap on the plane did not end its step";
    EXPECT_TRUE(StepUntil([] { return dynamic_cast<PlaneMoveOutState*>(PlaneControl::I().fsmState()) != nullptr ||
                                      dynamic_cast<PlaneReadyState*>(PlaneControl::I().fsmState()) != nullptr; }, 60))
        << "the plane stayed after its supply was taken";
    EXPECT_TRUE(ui->GetUI("PubRewardPopUI") || Player::PlayerControl::I().glods() > gold) << "no supply handed out";
}

INSTANTIATE_TEST_SUITE_P(Screens, PlaneGuideTapTest,
                         ::testing::Values(std::pair<int, int>{720, 1280}, std::pair<int, int>{1080, 2160}));

}  // namespace
}  // namespace Proj_Gearloft::testing
