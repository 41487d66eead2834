// The stalls as the floor draws them: seats and cars from their atlases, the car-quality glow
// with its particles sorted above the stall, the tutorial lift and the task guide's flash.
#include <string>

#include "engine/scene/Renderer.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/EffectModule.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/world/stall/StallitemView.h"
#include "tests/games/gearloft/world/FloorTest.h"

namespace Proj_Gearloft::testing {
namespace {

class StallArtTest : public FloorTest {
protected:
    std::shared_ptr<StallitemView> View(int id) { return std::dynamic_pointer_cast<StallitemView>(StallObject(id)->view()); }
    static std::string Sprite(const engine::Ref<engine::SpriteRenderer>& renderer) {
        return renderer && renderer->sprite ? renderer->sprite->name() : std::string();
    }
    // The picture's texture is the atlas, not the floor's blank stand-in.
    static bool FromAtlas(const engine::Ref<engine::SpriteRenderer>& renderer) {
        return renderer && renderer->sprite && renderer->sprite->texture() && renderer->sprite->texture()->width() > 4;
    }
};

TEST_F(StallArtTest, SeatsAndCarsAreDrawnFromTheirAtlases) {
    EnterFloor();
    StepFrames(3);
    // Stall 1 can be opened (open seat), the others are locked; each shows the atlas' picture.
    EXPECT_EQ(Sprite(View(1)->parentRender), "seat1");
    EXPECT_EQ(Sprite(View(2)->parentRender), "seat2");
    EXPECT_TRUE(FromAtlas(View(1)->parentRender));
    EXPECT_TRUE(FromAtlas(View(2)->parentRender));
    EXPECT_EQ(View(2)->parentRender->color, engine::Color::white());
    ChooseCar(101);
    ASSERT_TRUE(StepUntil([&] { return View(1)->carRender && !Sprite(View(1)->carRender).empty(); }, 120));
    // Car rows name their picture "car_101": the atlas is its first letter and "CarIcon".
    EXPECT_EQ(Sprite(View(1)->carRender), "car_101");
    EXPECT_EQ(Sprite(View(1)->parentRender), "seat1");
    EXPECT_TRUE(FromAtlas(View(1)->parentRender));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "CarIcon"));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "PublicScene"));
}

TEST_F(StallArtTest, QualityGlowSortsItsParticlesAboveTheStall) {
    EnterFloor();
    ChooseCar(101);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(View(1)->carRender); }, 120));
    struct Case {
        int quality;
        bool hasSecondParticles;
    };
    for (const Case& c : {Case{3, false}, Case{6, true}}) {
        SCOPED_TRACE(c.quality);
        CarTypeControl::I().GetCarTypeDataByConfigId(101)->qualityId = c.quality;
        auto view = View(1);
        view->RefreshEffect();
        auto effects = GameFrame::GameFrameEntry::GetModule<GameFrame::EffectModule>();
        ASSERT_TRUE(StepUntil([&] {
            auto effect = effects->Get(view->qualityEffectId);
            return effect && effect->effectObject;
        }, 120));
        StepFrames(2);
        auto glow = effects->Get(view->qualityEffectId)->effectObject;
        EXPECT_EQ(glow->name().find("quality_" + std::to_string(c.quality)), 0u);
        auto lizi = glow->transform()->Find("lizi");
        ASSERT_TRUE(lizi);
        EXPECT_EQ(lizi->gameObject()->GetComponent<engine::Renderer>()->sortingOrder, 2);
        auto lizi2 = glow->transform()->Find("lizi2");
        EXPECT_EQ(static_cast<bool>(lizi2), c.hasSecondParticles);
        if (lizi2) {
            EXPECT_EQ(lizi2->gameObject()->GetComponent<engine::Renderer>()->sortingOrder, 2);
        }
    }
}

TEST_F(StallArtTest, TutorialLiftWaitsForTheCarPicture) {
    EnterFloor();
    ChooseCar(101);
    auto view = View(1);
    // The car model is still loading: the seat goes up at once, the car once it is there.
    ASSERT_FALSE(view->carRender);
    view->ShowGuide(true);
    EXPECT_EQ(view->parentRender->sortingLayerName(), "Top");
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(view->carRender); }, 120));
    StepFrames(2);
    EXPECT_EQ(view->carRender->sortingLayerName(), "Top");
    EXPECT_FLOAT_EQ(StallObject(1)->transform()->localPosition().z, 36.0f);
    view->ShowGuide(false);
    StepFrames(1);
    EXPECT_EQ(view->carRender->sortingLayerName(), "UIWindow");
    EXPECT_FLOAT_EQ(StallObject(1)->transform()->localPosition().z, 43.8f);
}

TEST_F(StallArtTest, FlashEndsOnWhiteWhateverTheSeatShowedBefore) {
    EnterFloor();
    auto view = View(2);
    view->parentRender->color = engine::Color(0.2f, 0.2f, 0.2f, 1);
    view->StallFlash(engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(view->stallIsFlash);
    StepFrames(1);
    // A second flash while one runs is ignored.
    view->StallFlash(engine::Color(0, 0, 1, 1));
    bool sawRed = false;
    ASSERT_TRUE(StepUntil([&] {
        sawRed = sawRed || view->parentRender->color == engine::Color(1, 0, 0, 1);
        EXPECT_NE(view->parentRender->color, engine::Color(0, 0, 1, 1));
        return !view->stallIsFlash;
    }, 1200));
    EXPECT_TRUE(sawRed);
    EXPECT_EQ(view->parentRender->color, engine::Color::white());
}

}  // namespace
}  // namespace Proj_Gearloft::testing
